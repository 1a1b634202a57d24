/*
 * Tests of the direction arithmetic, of a fresh ProgramState, and of InitializeGrid, which turns a
 * requested size into a grid with every flag set to 1. AskFor puts the request in mazeHeight and
 * mazeWidth, and InitializeGrid carries it over to gridRows and gridColumns. Calls to the effects
 * are recorded as text, which lets a test check their order, and a hook on the pause lets it look
 * at the state halfway through.
 */
#include <gtest/gtest.h>

#include "engine/initialize.h"
#include "engine/maze_grid.h"
#include "tests/support/effects_recorder.h"

namespace qw {
namespace {

using test::EffectsRecorder;

ProgramState AskFor(int rows, int columns) {
    ProgramState s;
    s.mazeHeight = static_cast<i16>(rows);
    s.mazeWidth = static_cast<i16>(columns);
    return s;
}

TEST(Direction, OppositeAndSteps) {
    EXPECT_EQ(Opposite(Up), Down);
    EXPECT_EQ(Opposite(Down), Up);
    EXPECT_EQ(Opposite(Right), Left);
    EXPECT_EQ(Opposite(Left), Right);
    EXPECT_EQ(RowChange(Up), -1);
    EXPECT_EQ(RowChange(Down), 1);
    EXPECT_EQ(ColumnChange(Right), 1);
    EXPECT_EQ(ColumnChange(Left), -1);
    // The bitwise or is 0 only if both changes are 0: a sideways step keeps the row and an upward
    // step keeps the column.
    EXPECT_EQ(RowChange(Left) | ColumnChange(Up), 0);
}

TEST(ProgramState, StartsAllZero) {
    ProgramState s;
    EXPECT_EQ(s.mazeHeight | s.mazeWidth | s.gridRows | s.gridColumns | s.cellCount | s.cellWidth |
                  s.cellHeight | s.isBuilt | s.entranceRow | s.exitRow | s.isInitialized |
                  s.windowPlace.windowHeight | s.windowPlace.windowWidth | s.windowPlace.windowTop |
                  s.windowPlace.windowLeft | s.soundOn | s.printWithSolution | s.solutionStale,
              0);
    EXPECT_TRUE(s.settingsText.empty());
    EXPECT_FALSE(s.grid.allocated());
}

struct SizeCase {
    int rows, columns;
    int cellWidth, cellHeight;
};

class InitializeGridSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(InitializeGridSizes, LabelsSizesAndFlags) {
    const SizeCase c = GetParam();
    ProgramState s = AskFor(c.rows, c.columns);
    // isBuilt and pathLength start nonzero here, so a field that is reset to 0 can be told from
    // one that is left alone.
    s.isBuilt = 1;
    s.solutionStale = 0;
    s.pathLength = 17;
    EffectsRecorder fx;
    InitializeGrid(s, fx);

    EXPECT_EQ(s.gridRows, c.rows);
    EXPECT_EQ(s.gridColumns, c.columns);
    EXPECT_EQ(s.cellCount, c.rows * c.columns);
    EXPECT_EQ(s.cellWidth, c.cellWidth);
    EXPECT_EQ(s.cellHeight, c.cellHeight);
    EXPECT_EQ(s.isBuilt, 0);
    EXPECT_EQ(s.isInitialized, 1);
    EXPECT_EQ(s.solutionStale, 0) << "initialising leaves the staleness alone";
    EXPECT_EQ(s.pathLength, 17) << "initialising leaves pathLength alone";
    EXPECT_EQ(s.solution.capacity(), c.rows * c.columns);
    // The solution counts from 1, so its last slot is cellCount itself, which must be readable and
    // hold 0.
    EXPECT_EQ(s.solution.Column(s.cellCount), 0);

    for (int r = 1; r <= c.rows; ++r)
        for (int col = 1; col <= c.columns; ++col)
            for (int k = 1; k <= kFlagCount; ++k) ASSERT_EQ(s.grid.Get(k, r, col), 1);

    const std::vector<std::string> expected = {
        "label height:  Height: " + std::to_string(c.rows),
        "label width:  Width:  " + std::to_string(c.columns),
        "label time: ",
        "status: Status:  Initializing Maze...",
        "show progress",
        "yield 101",
        "close progress",
    };
    EXPECT_EQ(fx.calls, expected);
}

// Cell width follows the columns and cell height the rows. With 8 rows and 10 columns, the 10
// gives a width of 520 and the 8 a height of 650.
INSTANTIATE_TEST_SUITE_P(Sizes, InitializeGridSizes,
                         ::testing::Values(SizeCase{6, 6, 866, 866}, SizeCase{7, 7, 742, 742},
                                           SizeCase{8, 10, 520, 650}, SizeCase{180, 180, 28, 28},
                                           SizeCase{6, 180, 28, 866}, SizeCase{180, 6, 866, 28}));

TEST(InitializeGrid, FlagsAreStillZeroDuringItsPause) {
    // The pause comes before the flags are set: a command arriving then would see an all-zero
    // grid, which is why the shell keeps such commands away from it.
    ProgramState s = AskFor(6, 6);
    EffectsRecorder fx;
    // Stays -1 if the pause never happens, so the 36 expected below also proves that the callback
    // ran.
    int zeroCells = -1;
    fx.onYield = [&](int) {
        zeroCells = 0;
        for (int r = 1; r <= 6; ++r)
            for (int c = 1; c <= 6; ++c) zeroCells += s.grid.Get(TopWall, r, c) == 0;
        EXPECT_EQ(s.isInitialized, 1);
    };
    InitializeGrid(s, fx);
    EXPECT_EQ(zeroCells, 36);
}

TEST(InitializeGrid, SecondDoneReplacesTheGrid) {
    ProgramState s = AskFor(6, 6);
    EffectsRecorder fx;
    InitializeGrid(s, fx);
    s.grid.Set(Uncarved, 3, 3, 0);
    s.grid.Set(Unsearched, 2, 5, 0);
    s.isBuilt = 1;
    // The request grows from 6 to 9 columns. Two flags and isBuilt were changed just before, so
    // values kept from the first grid would show up below.
    s.mazeWidth = 9;
    InitializeGrid(s, fx);
    EXPECT_EQ(s.gridColumns, 9);
    EXPECT_EQ(s.isBuilt, 0);
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 9; ++c)
            for (int k = 1; k <= kFlagCount; ++k) ASSERT_EQ(s.grid.Get(k, r, c), 1);
}

}  // namespace
}  // namespace qw
