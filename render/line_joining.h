// Joining touching collinear lines, for vector output (the printed page, PDF and SVG files).
//
// DrawCellWalls draws every wall of a cell as a line of its own, and every wall between two
// cells twice, once from each side: a 180 x 180 maze gives about 130,000 lines, most of them
// pieces of a few thousand long straight runs. A vector document pays for every line it holds
// (size, compression, rendering), so a vector surface collects its lines of one pen and joins
// them before writing them out.
//
// JoinCollinearLines takes any lines and gives back lines that cover exactly the same points:
// - level lines (y1 == y2) on the same y whose x ranges overlap or touch (one ends where the
//   next begins) become one level line; lines drawn twice become one;
// - upright lines (x1 == x2) on the same x likewise, by their y ranges;
// - a line of a single point (both ends equal) counts as level;
// - slanted lines are passed on unchanged.
// Lines separated by a gap, however small, stay apart. Drawn with one pen whose caps reach
// beyond the ends (square caps) or end flat at them, the joined lines paint the same pixels as
// the lines they replace; lines of different pens or colours must be joined separately.
//
// The result comes in a fixed order, the same for the same set of lines whatever the order
// given: level lines by y, then x; then upright lines by x, then y; then the slanted lines in
// their original order. Each returned line runs from its smaller to its larger coordinate.
#pragma once

#include <vector>

namespace qw {

class MazeGrid;

// A line between two points, both ends included, in twips (or any one integer unit).
struct LineSegment {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    friend bool operator==(const LineSegment&, const LineSegment&) = default;
};

// The fewest level and upright lines covering the same points as `lines`, plus its slanted
// lines, in the order described above. Costs one sort of the lines.
std::vector<LineSegment> JoinCollinearLines(std::vector<LineSegment> lines);

// The walls that DrawCellWalls draws for every cell of `grid`, cell (row, column) with its
// top-left corner at (x + (column - 1) * w, y + (row - 1) * h), joined: the lines that
// JoinCollinearLines gives for them, in its order. The runs are found by scanning each line of
// cell edges once, level ones top to bottom and upright ones left to right, without a sort.
std::vector<LineSegment> MazeWallRuns(const MazeGrid& grid, int x, int y, int w, int h);

}  // namespace qw
