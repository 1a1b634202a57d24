// Fields of other cells than squares, on the same graph as the rectangle: hexagons with six
// neighbours and triangles with three. Both are laid out in rows only for their drawing; the
// kinds that carve row by row do not take them (MazeShape::columns and rows stay 0).
#pragma once

#include <memory>

#include "maze/maze_graph.h"

namespace qw::maze {

// columns x rows hexagons with a corner at the top, of circumradius 1; every other row shifted
// right by half a cell. Each cell's walls run clockwise from its upper right side: upper right,
// right, lower right, lower left, left, upper left. The entrance may open the left wall of any
// cell of the first column, the exit the right wall of any cell of the last.
std::shared_ptr<const MazeShape> HexagonShape(int columns, int rows);

// columns x rows triangles of side 1, pointing up and down in turn, the cell at the top left
// pointing up. Walls run clockwise: an upward cell's right, bottom and left sides; a downward
// cell's top, right and left sides. The entrance may open the left wall of any cell of the
// first column, the exit the right wall of any cell of the last.
std::shared_ptr<const MazeShape> TriangleShape(int columns, int rows);

}  // namespace qw::maze
