// The walls of a maze as their maximal runs, found the tightest way, for the references of the
// printed page and the worksheet.
#pragma once

#include <QLine>
#include <vector>

#include "engine/maze_grid.h"
#include "render/line_joining.h"

namespace qw::test {

// One pass over the grid in memory order: the level runs along each line of cell edges as the
// pass reaches it, and the upright runs of every column of edges, each carried from row to row
// until it ends. A wall shows where the flag of either cell beside it is 1. In the order of
// JoinCollinearLines: level runs by y, then upright runs by x, each by its start.
inline std::vector<QLine> ScannedWallRuns(const MazeGrid& grid, int x, int y, int w, int h) {
    const int rows = grid.rows();
    const int columns = grid.columns();
    std::vector<QLine> level;
    // Upright runs, one list per column of edges, joined in order of x at the end.
    std::vector<std::vector<QLine>> upright(static_cast<std::size_t>(columns) + 1);
    std::vector<int> uprightStart(static_cast<std::size_t>(columns) + 1, -1);
    const auto levelEdge = [&](const i16* above, const i16* below, int at) {
        int start = -1;
        for (int c = 0; c <= columns; ++c) {
            const std::size_t k = static_cast<std::size_t>(c) * kFlagCount;
            const bool wall = c < columns && ((above && above[k + BottomWall - 1] == 1) ||
                                              (below && below[k + TopWall - 1] == 1));
            if (wall && start < 0) start = c;
            if (!wall && start >= 0) {
                level.emplace_back(x + start * w, at, x + c * w, at);
                start = -1;
            }
        }
    };
    levelEdge(nullptr, grid.Cell(1, 1), y);
    for (int r = 0; r <= rows; ++r) {
        const i16* cells = r < rows ? grid.Cell(r + 1, 1) : nullptr;
        for (int e = 0; e <= columns; ++e) {
            const std::size_t k = static_cast<std::size_t>(e) * kFlagCount;
            const bool wall = cells && ((e >= 1 && cells[k - kFlagCount + RightWall - 1] == 1) ||
                                        (e < columns && cells[k + LeftWall - 1] == 1));
            int& start = uprightStart[static_cast<std::size_t>(e)];
            if (wall && start < 0) start = r;
            if (!wall && start >= 0) {
                upright[static_cast<std::size_t>(e)].emplace_back(x + e * w, y + start * h,
                                                                  x + e * w, y + r * h);
                start = -1;
            }
        }
        if (r < rows)
            levelEdge(cells, r + 1 < rows ? grid.Cell(r + 2, 1) : nullptr, y + (r + 1) * h);
    }
    for (const auto& runs : upright) level.insert(level.end(), runs.begin(), runs.end());
    return level;
}

// Whether the tight scan gives the lines of the program's own joining.
inline bool SameAsMazeWallRuns(const MazeGrid& grid, int x, int y, int w, int h) {
    std::vector<QLine> joined;
    for (const LineSegment& l : MazeWallRuns(grid, x, y, w, h))
        joined.emplace_back(l.x1, l.y1, l.x2, l.y2);
    return joined == ScannedWallRuns(grid, x, y, w, h);
}

}  // namespace qw::test
