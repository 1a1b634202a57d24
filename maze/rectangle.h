// The rectangular shape: columns x rows square cells of one unit, cell (0, 0) at the top left,
// numbered row by row; four walls a cell, in the order of its sides below.
#pragma once

#include "maze/maze_graph.h"

namespace qw::maze {

enum class Side { Top = 0, Right = 1, Bottom = 2, Left = 3 };

// The cells and walls of a columns x rows rectangle.
std::shared_ptr<const MazeShape> RectangleShape(int columns, int rows);
// The uncarved maze on a shape of its own, every wall closed, entrance and exit not yet chosen.
MazeGraph RectangleGraph(int columns, int rows);

// The wall on `side` of the cell at (column, row), both counted from 0.
WallId RectangleWall(const MazeShape& shape, int column, int row, Side side);
inline WallId RectangleWall(const MazeGraph& g, int column, int row, Side side) {
    return RectangleWall(g.Shape(), column, row, side);
}

// Opens the entrance in the left border at `entranceRow` and the exit in the right border at
// `exitRow`.
void OpenRectangleBorder(MazeGraph& g, int entranceRow, int exitRow);

}  // namespace qw::maze
