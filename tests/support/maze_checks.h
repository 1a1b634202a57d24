// Checks on a carved grid that tests of several layers share.
#pragma once

#include <queue>
#include <string>
#include <vector>

#include "engine/maze_grid.h"

namespace qw::test {

// Returns an empty text when the grid holds a perfect maze with its entrance in column 1 at
// s.entranceRow and its exit in the last column at s.exitRow; otherwise what is wrong.
inline std::string PerfectMazeFault(const ProgramState& s) {
    const MazeGrid& g = s.grid;
    const int rows = s.gridRows, cols = s.gridColumns;
    int open = 0;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            for (int k = 1; k <= kFlagCount; ++k) {
                const int v = g.Get(k, r, c);
                if (v != 0 && v != 1) return "flag value other than 0 and 1";
            }
            if (g.Get(Uncarved, r, c) != 0) return "cell left uncarved";
            if (c < cols) {
                if (g.Get(RightWall, r, c) != g.Get(LeftWall, r, c + 1))
                    return "halves of a wall disagree";
                open += g.Get(RightWall, r, c) == 0;
            }
            if (r < rows) {
                if (g.Get(BottomWall, r, c) != g.Get(TopWall, r + 1, c))
                    return "halves of a wall disagree";
                open += g.Get(BottomWall, r, c) == 0;
            }
        }
    }
    if (open != s.cellCount - 1)
        return "interior openings " + std::to_string(open) + ", expected " +
               std::to_string(s.cellCount - 1);
    for (int c = 1; c <= cols; ++c)
        if (g.Get(TopWall, 1, c) != 1 || g.Get(BottomWall, rows, c) != 1)
            return "top or bottom border opened";
    for (int r = 1; r <= rows; ++r) {
        if (g.Get(LeftWall, r, 1) != (r == s.entranceRow ? 0 : 1)) return "left border wrong";
        if (g.Get(RightWall, r, cols) != (r == s.exitRow ? 0 : 1)) return "right border wrong";
    }
    // With cellCount - 1 openings, reaching every cell means a tree: connected, no loops.
    std::vector<char> seen(static_cast<std::size_t>(rows * cols), 0);
    std::queue<std::pair<int, int>> todo;
    todo.push({1, 1});
    seen[0] = 1;
    int reached = 0;
    while (!todo.empty()) {
        auto [r, c] = todo.front();
        todo.pop();
        ++reached;
        for (int d = Up; d <= Left; ++d) {
            const int nr = r + RowChange(Direction(d)), nc = c + ColumnChange(Direction(d));
            if (nr < 1 || nr > rows || nc < 1 || nc > cols || g.Get(d, r, c) != 0) continue;
            char& mark = seen[static_cast<std::size_t>((nr - 1) * cols + nc - 1)];
            if (!mark) {
                mark = 1;
                todo.push({nr, nc});
            }
        }
    }
    if (reached != s.cellCount) return "maze not connected";
    return {};
}

}  // namespace qw::test
