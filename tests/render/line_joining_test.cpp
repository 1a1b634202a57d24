/*
 * Checks that joining lines loses nothing and always gives one fixed order, first on small
 * hand-written cases and then on the walls of built mazes. The maze tests draw each cell through
 * DrawCellWalls onto a RecordingSurface and turn the recorded calls into line segments. Those
 * segments go to JoinCollinearLines, whose result is compared with a shuffled input or with the
 * points covered. The last test uses JoinCollinearLines as the reference for MazeWallRuns, which
 * works straight from the grid, so a fault in the joining should show in the earlier tests first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

#include "render/line_joining.h"
#include "render/maze_drawing.h"
#include "tests/support/maze_fixtures.h"
#include "tests/support/recording_surface.h"

namespace qw::test {
namespace {

using Lines = std::vector<LineSegment>;

// One row of the table: the lines handed in and the exact list expected back, with the name shown
// on failure.
struct JoinCase {
    const char* name;
    Lines given;
    Lines joined;
};

TEST(JoinCollinearLines, JoinsExactlyTheTouchingCollinearLines) {
    const JoinCase cases[] = {
        {"nothing", {}, {}},
        {"touching level lines", {{0, 5, 10, 5}, {10, 5, 20, 5}}, {{0, 5, 20, 5}}},
        {"touching upright lines", {{3, 0, 3, 7}, {3, 7, 3, 9}}, {{3, 0, 3, 9}}},
        {"a wall drawn from both sides", {{0, 0, 10, 0}, {0, 0, 10, 0}}, {{0, 0, 10, 0}}},
        {"overlapping and contained", {{0, 0, 8, 0}, {4, 0, 12, 0}, {5, 0, 6, 0}}, {{0, 0, 12, 0}}},
        {"a gap of one keeps lines apart",
         {{0, 0, 10, 0}, {11, 0, 20, 0}},
         {{0, 0, 10, 0}, {11, 0, 20, 0}}},
        {"ends given in either order",
         {{10, 2, 0, 2}, {20, 2, 10, 2}, {4, 9, 4, 1}},
         {{0, 2, 20, 2}, {4, 1, 4, 9}}},
        {"parallel lines stay apart",
         {{0, 0, 10, 0}, {10, 1, 20, 1}},
         {{0, 0, 10, 0}, {10, 1, 20, 1}}},
        {"level and upright lines meeting at a corner stay apart",
         {{0, 0, 10, 0}, {10, 0, 10, 10}},
         {{0, 0, 10, 0}, {10, 0, 10, 10}}},
        {"a point on a level line is covered by it",
         {{5, 0, 5, 0}, {0, 0, 10, 0}},
         {{0, 0, 10, 0}}},
        {"a point alone stays", {{5, 5, 5, 5}}, {{5, 5, 5, 5}}},
        {"negative coordinates", {{-10, -3, -5, -3}, {-5, -3, 0, -3}}, {{-10, -3, 0, -3}}},
        {"slanted lines pass unchanged after the others, in their order",
         {{0, 0, 5, 5}, {0, 1, 4, 1}, {9, 0, 1, 7}, {4, 1, 6, 1}},
         {{0, 1, 6, 1}, {0, 0, 5, 5}, {9, 0, 1, 7}}},
        {"level lines by y then x, then upright lines by x then y",
         {{7, 9, 7, 12}, {0, 3, 1, 3}, {2, 0, 2, 1}, {5, 1, 6, 1}, {0, 1, 2, 1}, {2, 5, 2, 6}},
         {{0, 1, 2, 1}, {5, 1, 6, 1}, {0, 3, 1, 3}, {2, 0, 2, 1}, {2, 5, 2, 6}, {7, 9, 7, 12}}},
    };
    // The vectors are compared element by element, so the order of the joined lines and the
    // direction of their ends count too: {4, 9, 4, 1} has to come back as {4, 1, 4, 9}.
    for (const JoinCase& c : cases) EXPECT_EQ(JoinCollinearLines(c.given), c.joined) << c.name;
}

TEST(JoinCollinearLines, TheOrderGivenDoesNotChangeTheResult) {
    const ProgramState s = BuiltMaze(9, 13, 5);
    RecordingSurface page;
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c)
            DrawCellWalls(page, 100 * c, 100 * r, 100, 100, s.grid, r, c);
    Lines lines;
    for (const DrawCall& l : page.calls) lines.push_back({l.x1, l.y1, l.x2, l.y2});
    const Lines joined = JoinCollinearLines(lines);
    // The fixed seed repeats the same shuffles on every run, and each round shuffles the order
    // left by the one before.
    std::mt19937 shuffle(11);
    for (int round = 0; round < 3; ++round) {
        std::shuffle(lines.begin(), lines.end(), shuffle);
        EXPECT_EQ(JoinCollinearLines(lines), joined);
    }
}

// Every point of the twips grid that the lines cover.
std::set<std::pair<int, int>> PointsOf(const Lines& lines) {
    // A set, because walls drawn twice or overlapping must count their shared points once.
    std::set<std::pair<int, int>> points;
    for (const LineSegment& l : lines) {
        // Both ends are included, so {0, 0, 10, 0} gives 11 points. A slanted line would fill its
        // whole bounding box, so this suits level and upright lines only.
        for (int x = std::min(l.x1, l.x2); x <= std::max(l.x1, l.x2); ++x)
            for (int y = std::min(l.y1, l.y2); y <= std::max(l.y1, l.y2); ++y)
                points.insert({x, y});
    }
    return points;
}

TEST(JoinCollinearLines, MazeWallsCoverTheSamePointsWithFarFewerLines) {
    const ProgramState s = BuiltMaze(24, 31, 9);
    RecordingSurface page;
    const int w = 2 * s.cellWidth;
    const int h = 2 * s.cellHeight;
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c)
            DrawCellWalls(page, 600 + (c - 1) * w, 2000 + (r - 1) * h, w, h, s.grid, r, c);
    Lines walls;
    for (const DrawCall& l : page.calls) walls.push_back({l.x1, l.y1, l.x2, l.y2});

    const Lines joined = JoinCollinearLines(walls);
    // Covering the same points is not enough, since the unjoined walls would pass as well; the two
    // checks after it demand that the joining is complete.
    EXPECT_EQ(PointsOf(joined), PointsOf(walls));
    // No two level or two upright lines left that touch: joining again changes nothing.
    EXPECT_EQ(JoinCollinearLines(joined), joined);
    // Each wall is drawn twice and most walls continue a neighbour's.
    EXPECT_LT(joined.size() * 3, walls.size());
}

// Every cell's walls as DrawCellWalls draws them, cell by cell.
Lines CellByCell(const ProgramState& s, int x, int y, int w, int h) {
    RecordingSurface page;
    // Cells count from 1 and are spaced by exactly their own size, so the facing walls of two
    // neighbours fall on the same coordinates.
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c)
            DrawCellWalls(page, x + (c - 1) * w, y + (r - 1) * h, w, h, s.grid, r, c);
    Lines walls;
    for (const DrawCall& l : page.calls) walls.push_back({l.x1, l.y1, l.x2, l.y2});
    return walls;
}

TEST(MazeWallRuns, AreTheJoinedWallsOfEveryCellInTheirOrder) {
    struct Case {
        const char* name;
        int rows, columns, w, h;
        bool scrambled;  // the halves of the walls set apart at random
    };
    const Case cases[] = {
        {"smallest maze", 6, 6, 1250, 1250, false},
        {"largest maze at the page placement", 180, 180, 2 * 41, 2 * 41, false},
        {"tall cells", 180, 6, 40, 1250, false},
        {"wide cells", 7, 23, 900, 30, false},
        {"scrambled halves", 31, 17, 150, 170, true},
        {"scrambled largest grid", 180, 180, 82, 82, true},
        {"cells without height", 9, 11, 300, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState s = BuiltMaze(c.rows, c.columns, 17);
        if (c.scrambled) {
            // Seeded from the size, 31 * 17 = 527 for the smaller scrambled maze, so a failing
            // case can be repeated.
            RandomGenerator rng(static_cast<std::uint64_t>(c.rows * c.columns));
            // Each flag is drawn on its own, so the two cells beside a wall may disagree about it,
            // which the other cases do not set up on purpose.
            for (int r = 1; r <= c.rows; ++r)
                for (int col = 1; col <= c.columns; ++col)
                    for (int flag : {TopWall, RightWall, BottomWall, LeftWall})
                        s.grid.Set(flag, r, col, rng.Draw() < 0.5 ? 1 : 0);
        }
        const Lines runs = MazeWallRuns(s.grid, 600, 2000, c.w, c.h);
        // Origin and cell size must be the same on both sides. With a height of 0 every row lands
        // on y = 2000 and upright walls shrink to points, and even then the two lists must agree
        // in order.
        EXPECT_EQ(runs, JoinCollinearLines(CellByCell(s, 600, 2000, c.w, c.h)));
        // Two empty lists would be equal, so this keeps the comparison from passing on nothing.
        EXPECT_FALSE(runs.empty());
    }
}

}  // namespace
}  // namespace qw::test
