/*
 * Builds the cells and walls of hexagon, triangle and round mazes, and opens a random way in and
 * out of a maze. Each builder first adds all cells, then makes each wall once and gives its id to
 * the cells on both sides. The walls of a cell are listed in the order of its outline, which the
 * wall follower depends on. The builders also record which border walls may be opened, and
 * OpenShapeWays picks from those lists, taking an empty exit list to mean that the route ends in
 * cell 0.
 */
#include "maze/other_shapes.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

namespace qw::maze {

namespace {

// The cells of a shape laid out in rows, numbered row by row.
CellId At(int columns, int column, int row) { return static_cast<CellId>(row * columns + column); }

// Adds the wall of `cell` from corner `from` to corner `to` towards `beyond`.
WallId NewWall(MazeShape& g, CellId cell, std::size_t from, std::size_t to,
               std::optional<CellId> beyond) {
    // The ends come from the cell's outline, so the cell must already be in the shape with its
    // corners.
    const std::vector<Point>& corner = g.CellAt(cell).outline;
    return g.AddWall(cell, beyond, {corner[from], corner[to], false, {}});
}

}  // namespace

std::shared_ptr<const MazeShape> HexagonShape(int columns, int rows) {
    auto shape = std::make_shared<MazeShape>();
    MazeShape& g = *shape;
    const double across = std::numbers::sqrt3;
    // Hexagons have sides of length 1 and are √3 wide; the extra half cell leaves room for the odd
    // rows, which are shifted right. Rows are 1.5 apart and each is 2 high, so two rows take 3.5.
    g.width = across * (columns + 0.5);
    g.height = 1.5 * rows + 0.5;
    // This is one more than the walls made: a single cell reserves 7 and makes 6.
    g.Reserve(columns * rows, 3 * columns * rows + 2 * (columns + rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Cell cell;
            cell.centre = {across * (c + 0.5 * (r % 2) + 0.5), 1.5 * r + 1};
            // Corners clockwise from the top: top, upper right, lower right, bottom, lower
            // left, upper left.
            for (int k = 0; k < 6; ++k) {
                // With y downwards, -90 degrees points up the page and growing angles run
                // clockwise, so k = 1 at -30 degrees is the upper right corner.
                const double angle = (-90.0 + 60.0 * k) * std::numbers::pi / 180;
                cell.outline.push_back(
                    {cell.centre.x + std::cos(angle), cell.centre.y + std::sin(angle)});
            }
            cell.place = {c, r};
            g.AddCell(std::move(cell));
        }
    const auto inside = [&](int c, int r) -> std::optional<CellId> {
        if (c < 0 || r < 0 || c >= columns || r >= rows) return std::nullopt;
        return At(columns, c, r);
    };
    // The values are wall indices and match the corners: wall k starts at corner k, so kRight (1)
    // runs from corner 1 to 2 and kUpperLeft (5) from corner 5 back to 0.
    enum { kUpperRight, kRight, kLowerRight, kLowerLeft, kLeft, kUpperLeft };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const CellId here = At(columns, c, r);
            // The column of the neighbours above and below on the left; those on the right are
            // one further.
            const int leftBelow = r % 2 == 0 ? c - 1 : c;
            std::vector<WallId> walls(6);
            // Fills wall `mine` with the neighbour's wall `theirs`, so that both cells hold the
            // same id and opening it opens both sides. Without a neighbour it makes a border wall.
            const auto shared = [&](std::optional<CellId> other, int theirs, int mine, int from,
                                    int to) {
                walls[static_cast<std::size_t>(mine)] =
                    other ? g.CellAt(*other).walls[static_cast<std::size_t>(theirs)]
                          : NewWall(g, here, static_cast<std::size_t>(from),
                                    static_cast<std::size_t>(to), std::nullopt);
            };
            // Cells before this one made the walls towards them.
            shared(inside(c - 1, r), kRight, kLeft, 4, 5);
            // For cell (1, 1), in an odd row, leftBelow is 1, so the cells above are (1, 0) and
            // (2, 0); this cell lies to the lower right of the first and the lower left of the
            // second.
            shared(inside(leftBelow, r - 1), kLowerRight, kUpperLeft, 5, 0);
            shared(inside(leftBelow + 1, r - 1), kLowerLeft, kUpperRight, 0, 1);
            // These neighbours have no walls yet and will pick up these ids when their turn comes.
            // Past the edge `inside` gives none, which makes a border wall.
            walls[kRight] = NewWall(g, here, 1, 2, inside(c + 1, r));
            walls[kLowerRight] = NewWall(g, here, 2, 3, inside(leftBelow + 1, r + 1));
            walls[kLowerLeft] = NewWall(g, here, 3, 4, inside(leftBelow, r + 1));
            g.CellAt(here).walls = std::move(walls);
        }
    for (int r = 0; r < rows; ++r) {
        g.entranceWalls.push_back(g.CellAt(At(columns, 0, r)).walls[kLeft]);
        g.exitWalls.push_back(g.CellAt(At(columns, columns - 1, r)).walls[kRight]);
    }
    return shape;
}

std::shared_ptr<const MazeShape> TriangleShape(int columns, int rows) {
    auto shape = std::make_shared<MazeShape>();
    MazeShape& g = *shape;
    const double high = std::numbers::sqrt3 / 2;
    // Neighbouring triangles overlap by half a side, so each column after the first adds 0.5:
    // three columns are 2 wide.
    g.width = (columns + 1) / 2.0;
    g.height = rows * high;
    g.Reserve(columns * rows, 2 * columns * rows + columns + rows);
    // Direction alternates along a row and down a column, so the cell below an upward triangle
    // points down and the two share a whole side.
    const auto up = [](int c, int r) { return (c + r) % 2 == 0; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Cell cell;
            const double left = c / 2.0, top = r * high, bottom = (r + 1) * high;
            if (up(c, r)) {
                // Corners run clockwise from the apex; the centre is the centroid, two thirds of
                // the height below the apex.
                cell.outline = {{left + 0.5, top}, {left + 1, bottom}, {left, bottom}};
                cell.centre = {left + 0.5, top + 2 * high / 3};
            } else {
                cell.outline = {{left, top}, {left + 1, top}, {left + 0.5, bottom}};
                cell.centre = {left + 0.5, top + high / 3};
            }
            cell.place = {c, r};
            g.AddCell(std::move(cell));
        }
    const auto inside = [&](int c, int r) -> std::optional<CellId> {
        if (c < 0 || r < 0 || c >= columns || r >= rows) return std::nullopt;
        return At(columns, c, r);
    };
    // The index of a cell's right and left walls, and of its wall across the row line.
    const auto rightOf = [&](int c, int r) { return up(c, r) ? 0 : 1; };
    constexpr std::size_t kLeft = 2;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const CellId here = At(columns, c, r);
            std::vector<WallId> walls(3);
            const auto left = inside(c - 1, r);
            // The cell to the left comes earlier in the row and has already made this wall as its
            // right side.
            walls[kLeft] = left ? g.CellAt(*left).walls[static_cast<std::size_t>(rightOf(c - 1, r))]
                                : NewWall(g, here, 2, 0, std::nullopt);
            if (up(c, r)) {
                walls[0] = NewWall(g, here, 0, 1, inside(c + 1, r));
                walls[1] = NewWall(g, here, 1, 2, inside(c, r + 1));
            } else {
                // The top side is the bottom of the upward cell above.
                const auto above = inside(c, r - 1);
                walls[0] = above ? g.CellAt(*above).walls[1] : NewWall(g, here, 0, 1, std::nullopt);
                walls[1] = NewWall(g, here, 1, 2, inside(c + 1, r));
            }
            g.CellAt(here).walls = std::move(walls);
        }
    for (int r = 0; r < rows; ++r) {
        g.entranceWalls.push_back(g.CellAt(At(columns, 0, r)).walls[kLeft]);
        const int last = columns - 1;
        g.exitWalls.push_back(
            g.CellAt(At(columns, last, r)).walls[static_cast<std::size_t>(rightOf(last, r))]);
    }
    return shape;
}

// The count grows only by whole factors, so every cell of a ring borders the same number of cells
// in the next. Ring 1 has width 6.28 and gets 6 cells; ring 2 has 12.57 / 6 = 2.09, so 12; ring 3
// has 1.57, rounded to 2, so 24; ring 4 has 1.05 and stays at 24.
int CircleRingCells(int ring) {
    int cells = 1;
    for (int i = 1; i <= ring; ++i) {
        // The width a cell of ring i would have with as many cells as the ring inside it.
        const double width = 2 * std::numbers::pi * i / cells;
        cells *= std::max(1, static_cast<int>(std::lround(width)));
    }
    return cells;
}

std::shared_ptr<const MazeShape> CircleShape(int rings) {
    auto shape = std::make_shared<MazeShape>();
    // The disc has radius 1 and ring i lies between radii i and i + 1.
    const double radius = rings + 1;
    shape->width = shape->height = 2 * radius;
    const Point centre{radius, radius};
    const auto at = [&](double r, double angle) {
        return Point{centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
    };
    const auto angleOf = [](int j, int n) { return 2 * std::numbers::pi * j / n; };

    // The first cell of each ring and its count.
    std::vector<int> first{0}, count{1};
    for (int i = 1; i <= rings; ++i) {
        first.push_back(first.back() + count.back());
        count.push_back(CircleRingCells(i));
    }
    // The disc must be added first: it becomes cell 0, which OpenShapeWays uses as the exit.
    Cell disc;
    disc.centre = centre;
    shape->AddCell(std::move(disc));
    for (int i = 1; i <= rings; ++i)
        for (int j = 0; j < count[static_cast<std::size_t>(i)]; ++j) {
            const int n = count[static_cast<std::size_t>(i)];
            Cell cell;
            const double mid = (angleOf(j, n) + angleOf(j + 1, n)) / 2;
            cell.centre = at(i + 0.5, mid);
            cell.place = {j, i};
            shape->AddCell(std::move(cell));
        }
    const auto cellOf = [&](int ring, int j) {
        return static_cast<CellId>(first[static_cast<std::size_t>(ring)] + j);
    };

    // Each cell of ring i makes its inner arc (to the cell inside it) and the line at the start
    // of its sector (to the cell before it in the ring); the outer ring's outer arcs are the
    // border. A cell's walls run round it: inner arc, end line, outer arcs, start line.
    std::vector<WallId> inner, startLine, outer;
    for (int i = 1; i <= rings; ++i) {
        const int n = count[static_cast<std::size_t>(i)];
        const int parentCount = count[static_cast<std::size_t>(i - 1)];
        for (int j = 0; j < n; ++j) {
            const CellId here = cellOf(i, j);
            const double a0 = angleOf(j, n), a1 = angleOf(j + 1, n);
            // Whole division finds the cell inside: with 12 cells around 6, cells 4 and 5 both get
            // parent 2.
            const CellId parent = cellOf(i - 1, j * parentCount / n);
            inner.push_back(shape->AddWall(here, parent, {at(i, a0), at(i, a1), true, centre}));
            // Adding n before taking the remainder makes the cell before cell 0 the last of the
            // ring.
            startLine.push_back(shape->AddWall(here, cellOf(i, (j + n - 1) % n),
                                               {at(i, a0), at(i + 1, a0), false, {}}));
        }
    }
    for (int j = 0; j < count.back(); ++j) {
        const int n = count.back();
        // The count before the call is the id AddWall is about to give, so this line must come
        // first.
        shape->entranceWalls.push_back(static_cast<WallId>(shape->WallCount()));
        outer.push_back(shape->AddWall(
            cellOf(rings, j), std::nullopt,
            {at(radius, angleOf(j, n)), at(radius, angleOf(j + 1, n)), true, centre}));
    }
    // The disc's walls are the inner arcs of ring 1.
    for (int j = 0; j < count[1]; ++j) {
        shape->CellAt(cellOf(0, 0)).walls.push_back(inner[static_cast<std::size_t>(j)]);
        shape->CellAt(cellOf(0, 0)).outline.push_back(at(1, angleOf(j, count[1])));
    }
    for (int i = 1; i <= rings; ++i) {
        const int n = count[static_cast<std::size_t>(i)];
        // The disc makes no inner arc or start line, so those of a cell are at its id less one.
        const int base = first[static_cast<std::size_t>(i)] - 1;
        for (int j = 0; j < n; ++j) {
            Cell& cell = shape->CellAt(cellOf(i, j));
            const double a0 = angleOf(j, n), a1 = angleOf(j + 1, n);
            cell.walls.push_back(inner[static_cast<std::size_t>(base + j)]);
            // A cell ends where the next one starts, so its end line is the next cell's start
            // line; the last cell wraps round to cell 0.
            cell.walls.push_back(startLine[static_cast<std::size_t>(base + (j + 1) % n)]);
            // This order runs anticlockwise on the page, while the disc's runs clockwise;
            // RunsClockwise tells them apart by the outline.
            cell.outline = {at(i, a0), at(i, a1), at(i + 1, a1)};
            if (i == rings) {
                cell.walls.push_back(outer[static_cast<std::size_t>(j)]);
            } else {
                const int m = count[static_cast<std::size_t>(i + 1)];
                const int ratio = m / n;
                const int nextBase = first[static_cast<std::size_t>(i + 1)] - 1;
                // The walk round the cell meets the outer arcs from the end line back, so k counts
                // down: cell 2 of ring 1 takes the arcs of cells 5 and 4 of ring 2. A corner is
                // added only between arcs, as the last one follows the loop, which keeps corners
                // and walls equal in number.
                for (int k = ratio - 1; k >= 0; --k) {
                    cell.walls.push_back(inner[static_cast<std::size_t>(nextBase + j * ratio + k)]);
                    if (k > 0) cell.outline.push_back(at(i + 1, angleOf(j * ratio + k, m)));
                }
            }
            cell.outline.push_back(at(i + 1, a0));
            cell.walls.push_back(startLine[static_cast<std::size_t>(base + j)]);
        }
    }
    return shape;
}

void OpenShapeWays(MazeGraph& g, MazeRandom& random) {
    const MazeShape& shape = g.Shape();
    const auto pick = [&](const std::vector<WallId>& walls) {
        // Below needs a number above 0, so the list must not be empty.
        return walls[random.Below(static_cast<std::uint32_t>(walls.size()))];
    };
    // The entrance is drawn before the exit; swapping the draws would change the maze a seed
    // gives.
    const WallId in = pick(shape.entranceWalls);
    if (shape.exitWalls.empty()) {
        g.OpenWays(in, std::nullopt, static_cast<CellId>(0));
    } else {
        const WallId out = pick(shape.exitWalls);
        // A border wall has its only cell as `inside`, and that cell is where the route ends.
        g.OpenWays(in, out, g.WallAt(out).inside);
    }
}

}  // namespace qw::maze
