/*
 * Tests of SolveMaze on mazes from BuildMaze and on small grids carved by hand. Carved grids start
 * from Closed, then Open removes walls and Doors places the entrance and exit before the search
 * runs. The search leaves its route in s.solution, which Route turns into a list of cells; for
 * built mazes that list is compared with TreeRoute, a separate search of the same walls. The
 * Unsearched flags show which cells were entered, and they stay that way until the next build
 * resets them.
 */
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <set>

#include "engine/maze_build.h"
#include "engine/maze_solve.h"
#include "tests/support/effects_recorder.h"
#include "tests/support/maze_checks.h"
#include "tests/support/maze_fixtures.h"

namespace qw {
namespace {

using test::EffectsRecorder;
using Cell = std::pair<int, int>;  // (row, column)

// A grid with every wall standing, treated as built so the search may run on it.
ProgramState Closed(int rows, int columns) {
    ProgramState s = test::InitializedMaze(rows, columns);
    s.isBuilt = 1;
    s.solutionStale = 1;
    return s;
}

// Each inner wall is stored in both cells beside it, and a direction also serves as the number of
// its wall flag. Open(s, {3, 2}, Up) clears the upper wall of (3, 2) and the lower wall of (2, 2).
// The neighbour must lie inside the grid.
void Open(ProgramState& s, Cell from, Direction d) {
    s.grid.Set(d, from.first, from.second, 0);
    s.grid.Set(Opposite(d), from.first + RowChange(d), from.second + ColumnChange(d), 0);
}

// The doors lie in the outer walls, where there is no neighbour cell, so one flag each is cleared.
void Doors(ProgramState& s, int entranceRow, int exitRow) {
    s.entranceRow = static_cast<i16>(entranceRow);
    s.exitRow = static_cast<i16>(exitRow);
    s.grid.Set(LeftWall, entranceRow, 1, 0);
    s.grid.Set(RightWall, exitRow, s.gridColumns, 0);
}

// Solution slots count from 1 and only the first pathLength of them belong to the route; a failed
// search gives an empty list.
std::vector<Cell> Route(const ProgramState& s) {
    std::vector<Cell> out;
    for (int k = 1; k <= s.pathLength; ++k)
        out.push_back({s.solution.Row(k), s.solution.Column(k)});
    return out;
}

// The one route of a tree maze, found independently by breadth-first search.
std::vector<Cell> TreeRoute(const ProgramState& s) {
    std::map<Cell, Cell> parent;
    const Cell start{s.entranceRow, 1}, goal{s.exitRow, s.gridColumns};
    std::queue<Cell> todo;
    todo.push(start);
    // The start is its own parent, which marks it as seen so that no step leads back to it.
    parent[start] = start;
    while (!todo.empty()) {
        const Cell c = todo.front();
        todo.pop();
        for (int d = Up; d <= Left; ++d) {
            const Cell n{c.first + RowChange(Direction(d)), c.second + ColumnChange(Direction(d))};
            // The doors are openings in the outer wall, so checking walls alone would let the
            // search leave the grid.
            if (n.first < 1 || n.first > s.gridRows || n.second < 1 || n.second > s.gridColumns)
                continue;
            if (s.grid.Get(d, c.first, c.second) != 0 || parent.count(n)) continue;
            parent[n] = c;
            todo.push(n);
        }
    }
    // Built from the exit back to the start through the parents, then reversed. at() throws if the
    // exit was never reached.
    std::vector<Cell> route{goal};
    while (route.back() != start) route.push_back(parent.at(route.back()));
    return {route.rbegin(), route.rend()};
}

TEST(SolveMaze, FindsTheRouteOfBuiltMazes) {
    for (auto [rows, cols] :
         {Cell{6, 6}, Cell{9, 14}, Cell{180, 6}, Cell{6, 180}, Cell{180, 180}}) {
        for (int seed = 1; seed <= 6; ++seed) {
            ProgramState s = Closed(rows, cols);
            NullEffects fx;
            test::FixedClock clock;
            clock.step = 7;
            RandomGenerator rng(static_cast<std::uint64_t>(seed * 31));
            BuildMaze(s, fx, clock, rng);
            EffectsRecorder rec;
            ASSERT_TRUE(SolveMaze(s, rec));
            EXPECT_EQ(rec.calls, std::vector<std::string>{"yield 76"});
            EXPECT_EQ(s.solutionStale, 0);

            const std::vector<Cell> route = Route(s);
            ASSERT_EQ(route, TreeRoute(s)) << rows << "x" << cols << " seed " << seed;
            // A step changes the column by at most one, so crossing cols columns takes at least
            // cols cells.
            EXPECT_GE(s.pathLength, cols);
            EXPECT_EQ(s.search.headColumn, cols);
            EXPECT_EQ(s.search.headRow, s.exitRow);
            for (std::size_t k = 1; k < route.size(); ++k) {
                const int dr = route[k].first - route[k - 1].first;
                const int dc = route[k].second - route[k - 1].second;
                ASSERT_EQ(std::abs(dr) + std::abs(dc), 1);
            }
            for (const Cell& c : route) ASSERT_EQ(s.grid.Get(Unsearched, c.first, c.second), 0);
        }
    }
}

TEST(SolveMaze, TriesUpBeforeRightAtAFork) {
    // Row 3 runs straight from the entrance to the exit. At (3, 2) a dead end leads up to
    // (2, 2) and (1, 2), and another leads down to (4, 2).
    ProgramState s = Closed(6, 6);
    for (int c = 1; c < 6; ++c) Open(s, {3, c}, Right);
    Open(s, {3, 2}, Up);
    Open(s, {2, 2}, Up);
    Open(s, {3, 2}, Down);
    Doors(s, 3, 3);
    NullEffects fx;
    ASSERT_TRUE(SolveMaze(s, fx));
    EXPECT_EQ(Route(s), (std::vector<Cell>{{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}}));
    EXPECT_EQ(s.grid.Get(Unsearched, 2, 2), 0) << "the upward dead end is explored first";
    EXPECT_EQ(s.grid.Get(Unsearched, 1, 2), 0);
    EXPECT_EQ(s.grid.Get(Unsearched, 4, 2), 1) << "down comes after right and is never tried";
    EXPECT_EQ(s.grid.Get(Unsearched, 5, 5), 1);
}

TEST(SolveMaze, EntranceAndExitOnTheOuterRows) {
    struct Case {
        int entranceRow, exitRow;
    };
    for (Case c : {Case{1, 1}, Case{6, 6}, Case{1, 6}, Case{6, 1}}) {
        ProgramState s = Closed(6, 6);
        // Column 1 and column 6 fully open vertically, joined along row entranceRow.
        for (int r = 1; r < 6; ++r) Open(s, {r, 1}, Down);
        for (int r = 1; r < 6; ++r) Open(s, {r, 6}, Down);
        // The only way across is row entranceRow, after which the route runs along column 6.
        // Entrance 1 and exit 6 give 6 + 5 = 11 cells.
        for (int col = 1; col < 6; ++col) Open(s, {c.entranceRow, col}, Right);
        Doors(s, c.entranceRow, c.exitRow);
        NullEffects fx;
        ASSERT_TRUE(SolveMaze(s, fx));
        const auto route = Route(s);
        EXPECT_EQ(route.front(), (Cell{c.entranceRow, 1}));
        EXPECT_EQ(route.back(), (Cell{c.exitRow, 6}));
        EXPECT_EQ(s.pathLength, 6 + std::abs(c.entranceRow - c.exitRow));
    }
}

TEST(SolveMaze, StopsSafelyWhenThereIsNoRoute) {
    struct Case {
        const char* name;
        void (*carve)(ProgramState&);
    };
    const Case cases[] = {
        {"every wall closed", [](ProgramState&) {}},
        {"a dead-end pocket behind the entrance",
         [](ProgramState& s) {
             Open(s, {2, 1}, Right);
             Open(s, {2, 2}, Up);
             Open(s, {2, 2}, Down);
             Open(s, {3, 2}, Right);
         }},
        {"the whole grid open but the exit walled off",
         [](ProgramState& s) {
             // Opening to the right from column 4 reaches column 5, so column 6 with the exit
             // stays cut off. Unlike a built maze the open block has loops, so the search ends
             // only if it does not keep going round them.
             for (int r = 1; r <= 6; ++r)
                 for (int c = 1; c <= 4; ++c) {
                     Open(s, {r, c}, Right);
                     if (r < 6) Open(s, {r, c}, Down);
                 }
         }},
    };
    for (const Case& c : cases) {
        ProgramState s = Closed(6, 6);
        c.carve(s);
        Doors(s, 2, 5);
        // A leftover length, so that the 0 expected afterwards can only come from the failed
        // search.
        s.pathLength = 9;
        NullEffects fx;
        EXPECT_FALSE(SolveMaze(s, fx)) << c.name;
        EXPECT_EQ(s.pathLength, 0) << c.name;
        EXPECT_EQ(s.solutionStale, 1) << c.name;
    }
}

TEST(SolveMaze, SearchingTheSameGridTwiceFindsNothingTheSecondTime) {
    ProgramState s = Closed(8, 8);
    NullEffects fx;
    test::FixedClock clock;
    RandomGenerator rng(4);
    BuildMaze(s, fx, clock, rng);
    ASSERT_TRUE(SolveMaze(s, fx));
    // Puts the stale flag back as it was before the first search, while the marks in the grid
    // stay.
    s.solutionStale = 1;
    EXPECT_FALSE(SolveMaze(s, fx)) << "every way from the entrance is marked entered";
    EXPECT_EQ(s.pathLength, 0);
}

TEST(SolveMaze, EveryBuildCanBeSolvedAgain) {
    ProgramState s = Closed(15, 20);
    NullEffects fx;
    test::FixedClock clock;
    clock.step = 2;
    RandomGenerator rng(8);
    for (int round = 0; round < 4; ++round) {
        // Each build sets the Unsearched flags again, without which the second round would fail as
        // in the test above.
        BuildMaze(s, fx, clock, rng);
        ASSERT_TRUE(SolveMaze(s, fx)) << "round " << round;
        EXPECT_EQ(Route(s), TreeRoute(s));
    }
}

}  // namespace
}  // namespace qw
