// Fields of other cells than squares, on the same graph as the rectangle: hexagons with six
// neighbours and triangles with three; and round mazes of rings. Both are laid out in rows only for
// their drawing; the kinds that carve row by row do not take them (MazeShape::columns and rows stay
// 0).
#pragma once

#include <memory>

#include "maze/maze_graph.h"
#include "maze/maze_random.h"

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

// A centre disc of radius one and `rings` rings of one unit around it. Ring 1 has six cells;
// each ring after it has as many as the ring inside it, or twice or three times as many, so
// that the cells stay about one unit across. Cell 0 is the centre disc, the cells of ring 1
// follow, then those of ring 2, each ring clockwise from the right. A cell's walls run round it:
// its inner arc, the line at its end, its outer arcs, the line at its start. The entrance may
// open the outer arc of any cell of the outer ring; the exit is the centre disc, which opens no
// wall.
std::shared_ptr<const MazeShape> CircleShape(int rings);
// The cells of ring `ring` (0 for the disc) of a circle.
int CircleRingCells(int ring);

// Opens the way in at one of the shape's entrance walls and the way out at one of its exit
// walls, each drawn from `random` in that order; where the shape has no exit walls, the exit is
// its cell 0 (the centre of a circle).
void OpenShapeWays(MazeGraph& g, MazeRandom& random);

}  // namespace qw::maze
