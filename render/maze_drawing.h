// The maze walls on a drawing surface: one cell's walls, and the whole maze on the canvas.
#pragma once

#include "engine/effects.h"
#include "engine/maze_grid.h"
#include "render/drawing_surface.h"
#include "render/placement.h"

namespace qw {

inline constexpr const char* kStatusSendingToScreen = " Status:  Sending Maze to Screen...";
inline constexpr const char* kStatusDrawing = " Status:  Drawing...";
// The drawing's status text alternates after this many rows of cells.
inline constexpr int kRowsPerStatusToggle = 10;

// Draws the walls of cell (row, column) whose top-left corner is (x, y) and whose size is w x h:
// top, bottom, right, left, one line for each wall flag that is 1.
void DrawCellWalls(DrawingSurface& surface, int x, int y, int w, int h, const MazeGrid& grid,
                   int row, int column);

class CanvasSurface;

// Clears `canvas` and draws every wall of the grid on it, toggling the status text of the
// progress window every ten rows; restores the pointer and closes the progress window.
void DrawMaze(ProgramState& s, Effects& fx, DrawingSurface& canvas);
// The same on the screen canvas, with the wall calls bound at compile time so that the walls
// go straight into its image.
void DrawMaze(ProgramState& s, Effects& fx, CanvasSurface& canvas);

}  // namespace qw
