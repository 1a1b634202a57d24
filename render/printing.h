// Print Maze and Print with Solution: the maze on one page at twice the screen scale.
#pragma once

namespace qw {

struct ProgramState;
class Alerts;
class DrawingSurface;
class Effects;
class PrinterPort;

inline constexpr const char* kStatusSendingToSpooler = " Status:  Sending Maze to Print Spooler...";
inline constexpr const char* kStatusFinalizing =
    " Status:  Finalizing the Printing of your maze...";

// The start of the message of a page that reached the print system without its fate being
// known. A failure of the page whose text begins with it is shown as it stands; every other
// failure is the reason after "No page was printed. ".
inline constexpr const char* kPageMayBePrinted = "The page may still be printed. ";

// The walls of the built maze at the page placement: every cell by the one cell rule, at twice
// the screen scale, row by row (DrawingSurface::GridWalls; a vector page draws them joined).
void DrawPageWalls(const ProgramState& s, DrawingSurface& page);

// Prints the walls of the built maze, and the stored solution when printWithSolution is 1, on
// one page from `port`. When there is no printer or the page fails, beeps and tells the user
// that no page was printed; the maze and the canvas are never touched. Once the port is
// abandoned (the program is ending) it stops and tells nothing.
void PrintMaze(ProgramState& s, Effects& fx, PrinterPort& port, Alerts& alerts);

// Searches when the stored solution is stale, then prints with the solution. When the search
// finds no route, prints nothing and tells the user so.
void PrintMazeWithSolution(ProgramState& s, Effects& fx, PrinterPort& port, Alerts& alerts);

}  // namespace qw
