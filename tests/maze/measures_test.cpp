#include <gtest/gtest.h>

#include "maze/measures.h"
#include "maze/other_shapes.h"
#include "maze/rectangle.h"
#include "maze/route.h"

namespace qw::maze {
namespace {

// A 3 x 3 maze drawn by hand, entrance at the top left and exit at the bottom right:
//
//   >  0,0 - 1,0 - 2,0          route: 0,0  1,0  1,1  1,2  2,2
//       |     |                 branches: 0,1-0,2 (depth 2) off 0,0;
//      0,1   1,1 - 2,1                    2,0 off 1,0; 2,1 off 1,1
//       |     |
//      0,2   1,2 - 2,2  >
MazeGraph HandMade() {
    MazeGraph g = RectangleGraph(3, 3);
    const auto open = [&](int c, int r, Side side) { g.Open(RectangleWall(g, c, r, side)); };
    open(0, 0, Side::Right);
    open(1, 0, Side::Bottom);
    open(1, 1, Side::Bottom);
    open(1, 2, Side::Right);
    open(0, 0, Side::Bottom);
    open(0, 1, Side::Bottom);
    open(1, 0, Side::Right);
    open(1, 1, Side::Right);
    OpenRectangleBorder(g, 0, 2);
    return g;
}

TEST(Route, FollowsTheOpenWallsFromEntranceToExit) {
    const MazeGraph g = HandMade();
    const std::vector<CellId> route = FindRoute(g);
    std::vector<RowPlace> places;
    for (CellId c : route) places.push_back(g.CellAt(c).place);
    ASSERT_EQ(places.size(), 5u);
    const RowPlace expected[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(places[i].column, expected[i].column) << i;
        EXPECT_EQ(places[i].row, expected[i].row) << i;
    }
}

TEST(Route, IsEmptyWhenTheExitCannotBeReached) {
    MazeGraph g = RectangleGraph(3, 3);
    OpenRectangleBorder(g, 0, 2);
    EXPECT_TRUE(FindRoute(g).empty());
    EXPECT_EQ(FindRoute(g, g.entrance, g.entrance).size(), 1u);
}

TEST(Measures, OfAMazeDrawnByHand) {
    const MazeGraph g = HandMade();
    const MazeMeasures m = Measure(g, FindRoute(g));
    EXPECT_EQ(m.cells, 9);
    EXPECT_EQ(m.routeLength, 5);
    EXPECT_DOUBLE_EQ(m.routeShare, 5.0 / 9);
    EXPECT_EQ(m.deadEnds, 3);
    EXPECT_EQ(m.junctions, 3);
    EXPECT_EQ(m.branches, 3);
    EXPECT_DOUBLE_EQ(m.meanBranchDepth, 4.0 / 3);
    EXPECT_EQ(m.turns, 2);
}

TEST(Measures, OfAStraightCorridor) {
    MazeGraph g = RectangleGraph(6, 1);
    for (int c = 0; c < 5; ++c) g.Open(RectangleWall(g, c, 0, Side::Right));
    OpenRectangleBorder(g, 0, 0);
    const MazeMeasures m = Measure(g, FindRoute(g));
    EXPECT_EQ(m.routeLength, 6);
    EXPECT_DOUBLE_EQ(m.routeShare, 1);
    EXPECT_EQ(m.deadEnds, 0);
    EXPECT_EQ(m.junctions, 0);
    EXPECT_EQ(m.branches, 0);
    EXPECT_EQ(m.meanBranchDepth, 0);
    EXPECT_EQ(m.turns, 0);
}

// A round maze of one ring, entered at the outer wall of cell 0 of the ring (the sector just
// below the right on the page), which opens into the centre and into one neighbour, a dead end;
// every other cell of the ring opens into the centre. Facing the centre from cell 0, the next
// cell clockwise (cell 1) is at the left hand, the one before it (cell 5) at the right.
TEST(WallFollower, KeepsItsLeftHandOnTheWallOfARoundMazeToo) {
    for (const auto& [branch, steps] : {std::pair{1, 3}, {5, 1}}) {
        MazeGraph g(CircleShape(1));
        const auto ring = [](int j) { return static_cast<CellId>(1 + j); };
        // A cell's first wall is its inner arc.
        for (int j = 0; j < 6; ++j)
            if (j != branch) g.Open(g.CellAt(ring(j)).walls.front());
        g.Open(*g.WallBetween(ring(0), ring(branch)));
        g.OpenWays(g.Shape().entranceWalls[0], std::nullopt, static_cast<CellId>(0));
        ASSERT_EQ(g.entrance, ring(0));
        EXPECT_EQ(WallFollowerSteps(g), steps) << "the dead end in cell " << branch;
    }
}

}  // namespace
}  // namespace qw::maze
