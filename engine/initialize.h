// Initialisation of the grid for the size asked in mazeHeight x mazeWidth.
#pragma once

#include "engine/effects.h"
#include "engine/maze_grid.h"

namespace qw {

// The span of the canvas, in twips across and down, that the cells of a maze share: the cell
// size is this span divided by the number of columns or rows.
inline constexpr int kDrawingSpanTwips = 5200;

// The smallest and the largest number of cells a maze has across and down.
inline constexpr int kSmallestMazeSide = 6;
inline constexpr int kLargestMazeSide = 180;

// Allocates and resets the grid for mazeHeight x mazeWidth cells and the solution store, sets
// the size labels and the cell size on the canvas.
void InitializeGrid(ProgramState& s, Effects& fx);

}  // namespace qw
