#include "render/printing.h"

#include "engine/effects.h"
#include "engine/maze_grid.h"
#include "engine/maze_solve.h"
#include "platform/alerts.h"
#include "render/maze_drawing.h"
#include "render/placement.h"
#include "render/printer_page.h"
#include "render/solution_overlay.h"

namespace qw {

namespace {

// The start of every message of a print that did not happen; the reason follows.
constexpr const char* kNotPrinted = "No page was printed. ";

// Puts the windows back as a finished print leaves them, then tells the user, unless the
// program is ending.
void ReportNotPrinted(Effects& fx, Alerts& alerts, const PrinterPort& port,
                      const std::string& why) {
    fx.CloseProgress();
    fx.SetPointer(Pointer::Default);
    if (port.abandoned()) return;
    alerts.Beep();
    alerts.Message(why.starts_with(kPageMayBePrinted) ? why : kNotPrinted + why, kErrorTitle);
}

}  // namespace

void DrawPageWalls(const ProgramState& s, DrawingSurface& page) {
    page.GridWalls(s.grid, kPageOriginX, kPageOriginY, kPageScale * s.cellWidth,
                   kPageScale * s.cellHeight);
}

void PrintMaze(ProgramState& s, Effects& fx, PrinterPort& port, Alerts& alerts) {
    fx.SetPointer(Pointer::Hourglass);
    fx.SetStatus(kStatusSendingToSpooler);
    fx.ShowProgress();
    fx.YieldEvents(kPauseForStatus);

    // Asked before the page is begun: beginning and ending a page only to find out would send
    // a blank sheet.
    if (const Result printer = port.Available(); !printer) {
        ReportNotPrinted(fx, alerts, port, printer.text());
        return;
    }
    const std::unique_ptr<DrawingSurface> page = port.OpenPage();
    if (!page) {
        ReportNotPrinted(fx, alerts, port, "The printer could not be opened.");
        return;
    }

    DrawPageWalls(s, *page);
    if (s.printWithSolution == 1) PrintSolution(s, *page);

    fx.SetStatus(kStatusFinalizing);
    fx.YieldEvents(kPauseForStatus);
    if (const Result sent = page->EndDocument(); !sent) {
        ReportNotPrinted(
            fx, alerts, port,
            sent.text().empty() ? "The printer did not accept the page." : sent.text());
        return;
    }
    fx.SetPointer(Pointer::Default);
    fx.CloseProgress();
}

void PrintMazeWithSolution(ProgramState& s, Effects& fx, PrinterPort& port, Alerts& alerts) {
    if (SolutionIsStale(s) && !SolveMaze(s, fx)) {
        // Printing the walls alone would pass off a page without the solution as the one asked
        // for.
        alerts.Beep();
        alerts.Message(std::string(kNotPrinted) + kNoRouteFound, kErrorTitle);
        return;
    }
    s.printWithSolution = 1;
    PrintMaze(s, fx, port, alerts);
    s.printWithSolution = 2;
}

}  // namespace qw
