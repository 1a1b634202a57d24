/*
 * Tests of building a maze, run through BuildMaze as a whole and by stepping a MazeBuilder by
 * hand. Each test builds into a state from InitializedMaze with a FixedClock and a seeded
 * RandomGenerator, so a failing seed can be run again. The finished grid is judged by
 * PerfectMazeFault, whose empty string means no fault. A test that drives the builder itself calls
 * AllocateTrails, then PlaceWalkers, before any turn is taken. Where the order of status, pause
 * and drawing calls matters, EffectsRecorder takes the place of NullEffects and keeps them as
 * text.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/maze_build.h"
#include "tests/support/effects_recorder.h"
#include "tests/support/maze_checks.h"
#include "tests/support/maze_fixtures.h"

namespace qw {
namespace {

using test::EffectsRecorder;
using test::FixedClock;
using test::InitializedMaze;
using test::PerfectMazeFault;

struct BuildCase {
    int rows, columns;
};

class PerfectMaze : public ::testing::TestWithParam<BuildCase> {};

TEST_P(PerfectMaze, EveryBuildIsPerfect) {
    const auto [rows, columns] = GetParam();
    // 180 x 180 is 32400 cells and gets 8 seeds; 180 x 6 is 1080 cells and gets 60.
    const int seeds = rows * columns > 5000 ? 8 : 60;
    std::set<std::pair<int, int>> entranceExit;
    for (int seed = 1; seed <= seeds; ++seed) {
        ProgramState s = InitializedMaze(rows, columns);
        NullEffects fx;
        FixedClock clock;
        clock.step = static_cast<std::uint64_t>(seed % 3);  // a clock that sometimes stands still
        RandomGenerator rng(static_cast<std::uint64_t>(seed));
        BuildMaze(s, fx, clock, rng);
        ASSERT_EQ(PerfectMazeFault(s), "") << rows << " x " << columns << " seed " << seed;
        ASSERT_GE(s.entranceRow, 1);
        ASSERT_LE(s.entranceRow, rows);
        ASSERT_GE(s.exitRow, 1);
        ASSERT_LE(s.exitRow, rows);
        EXPECT_EQ(s.isBuilt, 1);
        EXPECT_EQ(s.solutionStale, 1);
        EXPECT_EQ(s.isInitialized, 1);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c) ASSERT_EQ(s.grid.Get(Unsearched, r, c), 1);
        entranceExit.insert({s.entranceRow, s.exitRow});
    }
    EXPECT_GT(entranceExit.size(), 1u) << "entrance and exit rows never vary";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PerfectMaze,
                         ::testing::Values(BuildCase{6, 6}, BuildCase{7, 9}, BuildCase{13, 11},
                                           BuildCase{6, 7}, BuildCase{180, 6}, BuildCase{6, 180},
                                           BuildCase{180, 180}),
                         [](const auto& info) {
                             return std::to_string(info.param.rows) + "x" +
                                    std::to_string(info.param.columns);
                         });

TEST(BuildMaze, SameClockAndSeedReplayTheMaze) {
    // Each call makes its own state, clock and generator, so nothing carries over from one build
    // to the next and the seed is the only difference. The vector holds four flags for each of 600
    // cells plus the two door rows, 2402 values.
    auto build = [](std::uint64_t seed) {
        ProgramState s = InitializedMaze(20, 30);
        NullEffects fx;
        FixedClock clock;
        clock.step = 3;
        RandomGenerator rng(seed);
        BuildMaze(s, fx, clock, rng);
        std::vector<i16> flags;
        for (int r = 1; r <= 20; ++r)
            for (int c = 1; c <= 30; ++c)
                for (int k = 1; k <= 4; ++k) flags.push_back(s.grid.Get(k, r, c));
        flags.push_back(s.entranceRow);
        flags.push_back(s.exitRow);
        return flags;
    };
    EXPECT_EQ(build(11), build(11));
    EXPECT_NE(build(11), build(12));
}

TEST(BuildMaze, StartCellsStayInsideTheirRanges) {
    std::set<int> columns6;
    for (int seed = 1; seed <= 400; ++seed) {
        for (auto [rows, cols] : {std::pair{6, 6}, std::pair{180, 180}, std::pair{9, 13}}) {
            ProgramState s = InitializedMaze(rows, cols);
            NullEffects fx;
            FixedClock clock;
            RandomGenerator rng(static_cast<std::uint64_t>(seed));
            MazeBuilder b(s, fx, clock, rng);
            b.AllocateTrails();
            b.PlaceWalkers();
            ASSERT_GE(b.A.column, 2);
            // B starts one column to the right of A, so A's limit of cols - 3 keeps B at cols - 2
            // or less. With 180 columns A can reach 177 and B 178.
            ASSERT_LE(b.A.column, cols - 3);
            ASSERT_GE(b.A.row, 2);
            ASSERT_LE(b.A.row, rows - 1);
            ASSERT_EQ(b.B.column, b.A.column + 1);
            ASSERT_EQ(b.B.row, b.A.row);
            // The wall between the two start cells is kept in both of them, so it has to be
            // cleared twice.
            EXPECT_EQ(s.grid.Get(RightWall, b.A.row, b.A.column), 0);
            EXPECT_EQ(s.grid.Get(LeftWall, b.B.row, b.B.column), 0);
            EXPECT_EQ(s.grid.Get(Uncarved, b.A.row, b.A.column), 0);
            EXPECT_EQ(s.grid.Get(Uncarved, b.B.row, b.B.column), 0);
            // Of the three sizes only 6 x 6 is collected. Its range runs from 2 to 6 - 3 = 3, and
            // the set compared after the loop shows that both ends are drawn.
            if (rows == 6) columns6.insert(b.A.column);
        }
    }
    EXPECT_EQ(columns6, (std::set<int>{2, 3}));
}

TEST(BuildMaze, TrailsStayWithinCapacity) {
    for (auto [rows, cols] : {std::pair{6, 6}, std::pair{6, 180}, std::pair{180, 180}}) {
        for (int seed = 1; seed <= 5; ++seed) {
            ProgramState s = InitializedMaze(rows, cols);
            NullEffects fx;
            FixedClock clock;
            RandomGenerator rng(static_cast<std::uint64_t>(seed));
            MazeBuilder b(s, fx, clock, rng);
            b.AllocateTrails();
            // Trail slots are used from index 1, so the extra one makes index cellCount valid: 37
            // slots for 36 cells.
            ASSERT_EQ(b.A.trail.size(), static_cast<std::size_t>(s.cellCount) + 1);
            b.PlaceWalkers();
            int cycles = 0;
            while (b.Cycle()) ++cycles;
            EXPECT_LE(b.highestTrailCount, s.cellCount - 1);
            // The last call to Cycle returns false and is not in cycles, hence the + 1. A 6 x 6
            // maze may take 35 calls at most.
            EXPECT_LE(cycles + 1, s.cellCount - 1);
            EXPECT_EQ(b.A.trail[1], (std::pair<i16, i16>{0, 0})) << "the sentinel is never written";
            // The walkers finish on zeros like the sentinel's, which name no cell because rows and
            // columns count from 1.
            EXPECT_EQ(b.A.column, 0);
            EXPECT_EQ(b.B.row, 0);
        }
    }
}

TEST(BuildMaze, StatusTogglesOnEveryHundredthUpwardStepOfWalkerA) {
    ProgramState s = InitializedMaze(120, 120);
    EffectsRecorder fx;
    // The first toggle is expected to show the thinking text, so the building text is set
    // beforehand. Clearing afterwards leaves the record empty, and the counts below then cover
    // only what the turns add.
    fx.SetStatus(kStatusBuilding);
    fx.Clear();
    FixedClock clock;
    clock.step = 1;
    RandomGenerator rng(3);
    MazeBuilder b(s, fx, clock, rng);
    b.AllocateTrails();
    b.PlaceWalkers();

    // After a turn with a step, previous* holds the cell stepped from.
    auto steppedUp = [](const Walker& w) { return w.trailCount > 0 && w.row == w.previousRow - 1; };
    int upA = 0, upB = 0;
    std::size_t toggles = 0;
    // Both walkers take their turn before either is pushed, A ahead of B. The loop goes on while
    // one of them still has a trail, since they need not run out together.
    while (b.A.trailCount != 0 || b.B.trailCount != 0) {
        b.WalkerTurn(b.A);
        if (steppedUp(b.A)) ++upA;
        const std::size_t afterA = fx.calls.size();
        // A toggle leaves two entries, a status and a yield. At 250 upward steps 250 / 100 is 2,
        // so 4 entries are expected.
        ASSERT_EQ(afterA, 2 * static_cast<std::size_t>(upA / 100))
            << "toggle after " << upA << " upward steps of A";

        b.WalkerTurn(b.B);
        if (steppedUp(b.B)) ++upB;
        ASSERT_EQ(fx.calls.size(), afterA) << "walker B's steps never toggle";
        b.Push(b.A);
        b.Push(b.B);
        toggles = afterA / 2;
    }
    ASSERT_GE(toggles, 3u);
    EXPECT_GT(upB, 0);
    for (std::size_t i = 0; i < toggles; ++i) {
        EXPECT_EQ(fx.calls[2 * i],
                  std::string("status: ") + (i % 2 == 0 ? kStatusThinking : kStatusBuilding));
        EXPECT_EQ(fx.calls[2 * i + 1], "yield 21");
    }
    EXPECT_EQ(s.statusCounter, upA % 100);
}

TEST(BuildMaze, EffectsComeInOrder) {
    ProgramState s = InitializedMaze(6, 6);
    EffectsRecorder fx;
    FixedClock clock;
    clock.seconds = {40000, 40003};
    RandomGenerator rng(9);
    fx.onDrawMaze = [&] {
        EXPECT_EQ(s.isBuilt, 1);
        EXPECT_EQ(s.solutionStale, 1);
        EXPECT_EQ(test::PerfectMazeFault(s), "") << "the drawing sees the finished maze";
    };
    BuildMaze(s, fx, clock, rng);
    // A 6 x 6 maze has too few upward steps for a status toggle.
    const std::vector<std::string> expected = {
        "pointer hourglass",
        "yield 76",
        "status:  Status:  Building Maze...",
        "show progress",
        "yield 41",
        "status:  Status:  Finishing touches on maze...",
        "yield 76",
        "pointer default",
        "draw maze",
        "label time:  Time to build: 3 seconds",
    };
    EXPECT_EQ(fx.calls, expected);
}

TEST(BuildMaze, BuildTimeText) {
    struct Case {
        std::int32_t start, end;
        const char* label;
    };
    const Case cases[] = {
        {100, 100, " Time to build: 0 seconds"},
        {100, 101, " Time to build: 1 seconds"},
        {3600, 3725, " Time to build: 125 seconds"},
        {86398, 1, " Time to build: 3 seconds"},  // across midnight
        {86399, 0, " Time to build: 1 seconds"},
    };
    for (const Case& c : cases) {
        ProgramState s = InitializedMaze(6, 6);
        EffectsRecorder fx;
        FixedClock clock;
        // For 86398 and 1 the plain difference is -86397; adding the 86400 seconds of a day gives
        // the 3 that is expected.
        clock.seconds = {c.start, c.end};
        RandomGenerator rng(1);
        BuildMaze(s, fx, clock, rng);
        // The time label is the last effect of a build, so back() finds it.
        EXPECT_EQ(fx.calls.back(), std::string("label time: ") + c.label);
    }
}

TEST(BuildMaze, BuildingAgainGivesAFreshPerfectMaze) {
    ProgramState s = InitializedMaze(12, 15);
    NullEffects fx;
    FixedClock clock;
    clock.step = 1;
    RandomGenerator rng(21);
    BuildMaze(s, fx, clock, rng);
    // Even rows become 0, as if a search had entered them, and odd rows stay 1.
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 15; ++c) s.grid.Set(Unsearched, r, c, r % 2);  // an earlier search
    for (int round = 0; round < 5; ++round) {
        BuildMaze(s, fx, clock, rng);
        ASSERT_EQ(PerfectMazeFault(s), "") << "round " << round;
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 15; ++c) ASSERT_EQ(s.grid.Get(Unsearched, r, c), 1);
    }
}

}  // namespace
}  // namespace qw
