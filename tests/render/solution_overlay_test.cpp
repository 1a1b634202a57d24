/*
 * Checks the bars that show the solution, from their measurements to the finished drawing on
 * canvas and page. OverlayGeometry turns the screen cell size into origins, steps and bar
 * thickness; ClassifyPathStep sets lastShape from the neighbours of a path cell, and DrawPathCell
 * turns that shape into boxes. DrawSolution and PrintSolution run these steps along the stored
 * path, the first with the canvas geometry and the second with the page geometry. The expected
 * boxes are worked out by hand for small paths and by replaying the steps for a solved maze.
 */
#include <gtest/gtest.h>

#include "engine/maze_solve.h"
#include "render/solution_overlay.h"
#include "tests/render/render_support.h"

namespace qw::test {
namespace {

DrawCall B(int x1, int y1, int x2, int y2) { return {DrawCall::Box, x1, y1, x2, y2, kForeground}; }

// (column, row) entries 1..n of a path.
void SetPath(ProgramState& s, const std::vector<std::pair<int, int>>& cells) {
    // The stored path counts from 1 and the vector from 0. Entries beyond the new end keep their
    // old values, so pathLength decides where the path stops.
    for (std::size_t k = 0; k < cells.size(); ++k)
        s.solution.Set(static_cast<int>(k + 1), static_cast<i16>(cells[k].first),
                       static_cast<i16>(cells[k].second));
    s.pathLength = static_cast<i16>(cells.size());
}

TEST(OverlayGeometry, CanvasAndPageFromTheScreenCellSize) {
    const ProgramState small = InitializedMaze(6, 6);
    const OverlayGeometry canvas = CanvasOverlayGeometry(small);
    EXPECT_EQ(canvas.originX, 200);
    EXPECT_EQ(canvas.originY, 200);
    EXPECT_EQ(canvas.stepX, 866);
    EXPECT_EQ(canvas.stepY, 866);
    EXPECT_EQ(canvas.halfX, 433);
    EXPECT_EQ(canvas.halfY, 433);
    EXPECT_EQ(canvas.thickX, 108);
    EXPECT_EQ(canvas.thickY, 108);
    EXPECT_EQ(canvas.halfThickX, 54);
    EXPECT_EQ(canvas.halfThickY, 54);

    // Steps and halves double on the page while the thickness stays: 2 * 866 = 1732, but the bar
    // remains 108 wide.
    const OverlayGeometry page = PageOverlayGeometry(small);
    EXPECT_EQ(page.originX, 600);
    EXPECT_EQ(page.originY, 2000);
    EXPECT_EQ(page.stepX, 1732);
    EXPECT_EQ(page.stepY, 1732);
    EXPECT_EQ(page.halfX, 866);
    EXPECT_EQ(page.halfY, 866);
    // Bars as thick in twips on paper as on the screen.
    EXPECT_EQ(page.thickX, 108);
    EXPECT_EQ(page.thickY, 108);
    EXPECT_EQ(page.halfThickX, 54);
    EXPECT_EQ(page.halfThickY, 54);

    // With a canvas step of 28 the divisions round down: half of a bar 3 thick is 1.
    const ProgramState large = InitializedMaze(180, 180);
    EXPECT_EQ(CanvasOverlayGeometry(large).halfX, 14);
    EXPECT_EQ(PageOverlayGeometry(large).halfX, 28);
    EXPECT_EQ(CanvasOverlayGeometry(large).thickX, 3);
    EXPECT_EQ(PageOverlayGeometry(large).thickX, 3);
    EXPECT_EQ(CanvasOverlayGeometry(large).halfThickX, 1);
    EXPECT_EQ(PageOverlayGeometry(large).halfThickX, 1);

    // Rectangular cells: 6 columns by 180 rows.
    const OverlayGeometry tall = CanvasOverlayGeometry(InitializedMaze(180, 6));
    // Thickness is set for each direction separately, so wide, low cells get 108 across and 3
    // down.
    EXPECT_EQ(tall.thickX, 108);
    EXPECT_EQ(tall.thickY, 3);
    EXPECT_EQ(tall.halfY, 14);
}

TEST(DrawSolution, WorkedExampleOnCanvasAndPage) {
    ProgramState s = InitializedMaze(6, 6);
    SetPath(s, {{1, 1}, {2, 1}, {3, 1}});
    RecordingSurface canvas;
    DrawSolution(s, canvas);
    // Only the middle cell gets a bar. Column 2 spans 200 + 866 = 1066 to 1932, and the middle of
    // row 1 is 200 + 433 = 633, so the bar runs from 633 - 54 = 579 to 579 + 108 = 687.
    EXPECT_EQ(canvas.calls, std::vector<DrawCall>{B(1066, 579, 1932, 687)});
    RecordingSurface page;
    PrintSolution(s, page);
    // The same sum on the page: x from 600 + 1732 = 2332 to 4064, y from 2000 + 866 - 54 = 2812 to
    // 2920.
    EXPECT_EQ(page.calls, std::vector<DrawCall>{B(2332, 2812, 4064, 2920)});
    EXPECT_EQ(s.lastShape, WestEast);
}

// Each of the six shapes appears twice, once for each direction of travel, because a bar looks the
// same whichever end the path came from. In the first case the path arrives from column 3, the
// west, and leaves to row 5, the south.
TEST(ClassifyPathStep, CornerShapesInBothDirectionsOfTravel) {
    struct Case {
        int prevRow, prevColumn, nextRow, nextColumn;
        int shape;
    };
    // The path cell is (row 4, column 4).
    const Case cases[] = {
        {4, 3, 5, 4, WestSouth}, {5, 4, 4, 3, WestSouth},  {4, 3, 3, 4, WestNorth},
        {3, 4, 4, 3, WestNorth}, {4, 5, 5, 4, EastSouth},  {5, 4, 4, 5, EastSouth},
        {4, 5, 3, 4, EastNorth}, {3, 4, 4, 5, EastNorth},  {4, 3, 4, 5, WestEast},
        {4, 5, 4, 3, WestEast},  {3, 4, 5, 4, NorthSouth}, {5, 4, 3, 4, NorthSouth},
    };
    for (const Case& c : cases) {
        ProgramState s = InitializedMaze(8, 8);
        // The cases list the row first and SetPath takes the column first, hence the swapped
        // order.
        SetPath(s, {{c.prevColumn, c.prevRow}, {4, 4}, {c.nextColumn, c.nextRow}});
        ClassifyPathStep(s, 2);
        EXPECT_EQ(s.lastShape, c.shape) << "prev (" << c.prevRow << ", " << c.prevColumn
                                        << ") next (" << c.nextRow << ", " << c.nextColumn << ")";
    }
}

TEST(ClassifyPathStep, KeepsTheLastShapeWhenNoCaseHolds) {
    ProgramState s = InitializedMaze(8, 8);
    // Starts from a shape other than the one a straight path would give, so an unwanted assignment
    // would show.
    s.lastShape = EastNorth;
    // Not side neighbours: no case holds.
    SetPath(s, {{1, 1}, {3, 3}, {5, 5}});
    ClassifyPathStep(s, 2);
    EXPECT_EQ(s.lastShape, EastNorth);
}

TEST(DrawPathCell, BoxesOfEachShape) {
    // 6 x 6 canvas, cell in column 2, row 2: cellLeft = cellTop = 1066, band edges at 1445.
    const OverlayGeometry g = CanvasOverlayGeometry(InitializedMaze(6, 6));
    struct Case {
        int shape;
        std::vector<DrawCall> boxes;
    };
    const std::vector<Case> cases = {
        {WestEast, {B(1066, 1445, 1932, 1553)}},
        {NorthSouth, {B(1445, 1066, 1553, 1932)}},
        {WestSouth, {B(1066, 1445, 1499, 1553), B(1445, 1445, 1553, 1878)}},
        {WestNorth, {B(1445, 1066, 1553, 1499), B(1066, 1445, 1553, 1553)}},
        {EastSouth, {B(1445, 1445, 1553, 1878), B(1445, 1445, 1878, 1553)}},
        {EastNorth, {B(1445, 1066, 1553, 1499), B(1445, 1445, 1878, 1553)}},
        {0, {}},
        {7, {}},
    };
    for (const Case& c : cases) {
        RecordingSurface surface;
        DrawPathCell(surface, g, 2, 2, c.shape);
        EXPECT_EQ(surface.calls, c.boxes) << "shape " << c.shape;
    }
}

TEST(DrawSolution, NothingForAPathOfOneOrTwoCells) {
    for (const auto& path : {std::vector<std::pair<int, int>>{{1, 3}},
                             std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}}) {
        ProgramState s = InitializedMaze(6, 6);
        // A preset shape shows that no cell was classified: paths this short have no cell between
        // entrance and exit.
        s.lastShape = NorthSouth;
        SetPath(s, path);
        RecordingSurface canvas, page;
        DrawSolution(s, canvas);
        PrintSolution(s, page);
        EXPECT_TRUE(canvas.calls.empty());
        EXPECT_TRUE(page.calls.empty());
        EXPECT_EQ(s.lastShape, NorthSouth);
    }
}

TEST(DrawSolution, BarsInEveryPathCellButTheEntranceAndTheExit) {
    ProgramState s = BuiltMaze(12, 15, 5);
    NullEffects fx;
    ASSERT_TRUE(SolveMaze(s, fx));
    ASSERT_GE(s.pathLength, 3);
    for (bool onPage : {false, true}) {
        RecordingSurface surface;
        onPage ? PrintSolution(s, surface) : DrawSolution(s, surface);
        const OverlayGeometry g = onPage ? PageOverlayGeometry(s) : CanvasOverlayGeometry(s);
        // True when the box lies wholly inside path cell k, edges included. Path entries count
        // cells from 1, so column 1 begins at the origin itself.
        const auto inCell = [&](const DrawCall& box, int k) {
            const int left = g.originX + (s.solution.Column(k) - 1) * g.stepX;
            const int top = g.originY + (s.solution.Row(k) - 1) * g.stepY;
            return box.x1 >= left && box.x2 <= left + g.stepX && box.y1 >= top &&
                   box.y2 <= top + g.stepY;
        };
        // Replaying the cells one by one gives the same boxes, in path order.
        RecordingSurface expected;
        // The loop leaves out the first and last entries. Classification has to come before
        // drawing in each round, since it hands the shape over through lastShape.
        for (int k = 2; k < s.pathLength; ++k) {
            ClassifyPathStep(s, k);
            DrawPathCell(expected, g, s.solution.Column(k), s.solution.Row(k), s.lastShape);
        }
        EXPECT_EQ(surface.calls, expected.calls);
        ASSERT_FALSE(surface.calls.empty());
        // The first and last boxes must belong to the cells next to the entrance and the exit, so
        // the bars run the whole way between them.
        EXPECT_TRUE(inCell(surface.calls.front(), 2));
        EXPECT_TRUE(inCell(surface.calls.back(), s.pathLength - 1));
        for (const DrawCall& box : surface.calls) {
            EXPECT_EQ(box.kind, DrawCall::Box);
            EXPECT_FALSE(inCell(box, 1)) << "bar in the entrance cell";
            EXPECT_FALSE(inCell(box, s.pathLength)) << "bar in the exit cell";
        }
    }
}

TEST(DrawSolution, TwiceDrawsTheSameBoxesTwice) {
    ProgramState s = BuiltMaze(6, 6, 9);
    NullEffects fx;
    ASSERT_TRUE(SolveMaze(s, fx));
    RecordingSurface once, twice;
    DrawSolution(s, once);
    DrawSolution(s, twice);
    DrawSolution(s, twice);
    // The size is asserted first because the second half is cut out by offset, which would be out
    // of range on a shorter list.
    ASSERT_EQ(twice.calls.size(), 2 * once.calls.size());
    EXPECT_EQ(std::vector<DrawCall>(twice.calls.begin() + once.calls.size(), twice.calls.end()),
              once.calls);
}

}  // namespace
}  // namespace qw::test
