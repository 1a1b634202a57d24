#include "maze/other_shapes.h"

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
    const std::vector<Point>& corner = g.CellAt(cell).outline;
    return g.AddWall(cell, beyond, {corner[from], corner[to], false, {}});
}

}  // namespace

std::shared_ptr<const MazeShape> HexagonShape(int columns, int rows) {
    auto shape = std::make_shared<MazeShape>();
    MazeShape& g = *shape;
    const double across = std::numbers::sqrt3;
    g.width = across * (columns + 0.5);
    g.height = 1.5 * rows + 0.5;
    g.Reserve(columns * rows, 3 * columns * rows + 2 * (columns + rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Cell cell;
            cell.centre = {across * (c + 0.5 * (r % 2) + 0.5), 1.5 * r + 1};
            // Corners clockwise from the top: top, upper right, lower right, bottom, lower
            // left, upper left.
            for (int k = 0; k < 6; ++k) {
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
    enum { kUpperRight, kRight, kLowerRight, kLowerLeft, kLeft, kUpperLeft };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const CellId here = At(columns, c, r);
            // The column of the neighbours above and below on the left; those on the right are
            // one further.
            const int leftBelow = r % 2 == 0 ? c - 1 : c;
            std::vector<WallId> walls(6);
            const auto shared = [&](std::optional<CellId> other, int theirs, int mine, int from,
                                    int to) {
                walls[static_cast<std::size_t>(mine)] =
                    other ? g.CellAt(*other).walls[static_cast<std::size_t>(theirs)]
                          : NewWall(g, here, static_cast<std::size_t>(from),
                                    static_cast<std::size_t>(to), std::nullopt);
            };
            // Cells before this one made the walls towards them.
            shared(inside(c - 1, r), kRight, kLeft, 4, 5);
            shared(inside(leftBelow, r - 1), kLowerRight, kUpperLeft, 5, 0);
            shared(inside(leftBelow + 1, r - 1), kLowerLeft, kUpperRight, 0, 1);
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
    g.width = (columns + 1) / 2.0;
    g.height = rows * high;
    g.Reserve(columns * rows, 2 * columns * rows + columns + rows);
    const auto up = [](int c, int r) { return (c + r) % 2 == 0; };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Cell cell;
            const double left = c / 2.0, top = r * high, bottom = (r + 1) * high;
            if (up(c, r)) {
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

}  // namespace qw::maze
