/*
 * Lays out square cells with the walls between them, and opens a way in and a way out through the
 * border. All cells are added before any wall, since a wall takes its corners from a stored
 * outline and may name the cell beyond it. A wall between two cells is made once and stands in the
 * lists of both, where RectangleWall finds it by side.
 */
#include "maze/rectangle.h"

#include <cassert>

namespace qw::maze {

std::shared_ptr<const MazeShape> RectangleShape(int columns, int rows) {
    auto shape = std::make_shared<MazeShape>();
    MazeShape& g = *shape;
    g.columns = columns;
    g.rows = rows;
    g.width = columns;
    g.height = rows;
    // Horizontal walls plus vertical ones: 3 columns and 2 rows have 3 * 3 + 2 * 4 = 17.
    g.Reserve(columns * rows, columns * (rows + 1) + rows * (columns + 1));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Cell cell;
            cell.centre = {c + 0.5, r + 0.5};
            cell.outline = {{double(c), double(r)},
                            {double(c + 1), double(r)},
                            {double(c + 1), double(r + 1)},
                            {double(c), double(r + 1)}};
            cell.place = {c, r};
            g.AddCell(std::move(cell));
        }
    // Each cell makes its own right and bottom walls, and its top and left ones on the border;
    // inside, those are its neighbours' right and bottom walls.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const CellId here = *g.CellInRows(c, r);
            const auto wall = [&](int from, int to, std::optional<CellId> beyond) {
                const std::vector<Point>& corner = g.CellAt(here).outline;
                const WallShape shape{corner[static_cast<std::size_t>(from)],
                                      corner[static_cast<std::size_t>(to)],
                                      false,
                                      {}};
                return g.AddWall(here, beyond, shape);
            };
            // The cells above and to the left were visited earlier in this loop, so their wall
            // lists are already filled when they are read here.
            const WallId top =
                r == 0 ? wall(0, 1, std::nullopt) : RectangleWall(g, c, r - 1, Side::Bottom);
            const WallId left =
                c == 0 ? wall(3, 0, std::nullopt) : RectangleWall(g, c - 1, r, Side::Right);
            const WallId right = wall(1, 2, g.CellInRows(c + 1, r));
            const WallId bottom = wall(2, 3, g.CellInRows(c, r + 1));
            std::vector<WallId>& walls = g.CellAt(here).walls;
            walls.reserve(4);
            // This order has to match the values of Side, which RectangleWall uses as indices.
            walls.assign({top, right, bottom, left});
        }
    for (int r = 0; r < rows; ++r) {
        // Entry r of either list is the border wall of row r.
        g.entranceWalls.push_back(RectangleWall(g, 0, r, Side::Left));
        g.exitWalls.push_back(RectangleWall(g, columns - 1, r, Side::Right));
    }
    return shape;
}

MazeGraph RectangleGraph(int columns, int rows) { return MazeGraph(RectangleShape(columns, rows)); }

// The cell must lie inside the rectangle and its wall list must already be filled, as `side`
// indexes it directly.
WallId RectangleWall(const MazeShape& g, int column, int row, Side side) {
    const auto cell = g.CellInRows(column, row);
    assert(cell);
    return g.CellAt(*cell).walls[static_cast<std::size_t>(side)];
}

void OpenRectangleBorder(MazeGraph& g, int entranceRow, int exitRow) {
    g.entrance = *g.CellInRows(0, entranceRow);
    g.exit = *g.CellInRows(g.Columns() - 1, exitRow);
    g.entranceWall = RectangleWall(g, 0, entranceRow, Side::Left);
    g.exitWall = RectangleWall(g, g.Columns() - 1, exitRow, Side::Right);
    g.Open(*g.entranceWall);
    g.Open(*g.exitWall);
}

}  // namespace qw::maze
