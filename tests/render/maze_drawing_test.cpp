/*
 * Checks wall drawing from the single cell up to the whole maze, using a surface that records its
 * calls. The cell rule is pinned down first with literal coordinates, and the maze tests then use
 * it to work out the lines they expect. Others check the gaps in the border, the outer extent, and
 * how status messages and pauses interleave with the drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "render/maze_drawing.h"
#include "tests/render/render_support.h"

namespace qw::test {
namespace {

// Starts inside out, so the first line replaces all four bounds; with no lines it stays that way.
struct Span {
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
};

Span SpanOf(const std::vector<DrawCall>& lines) {
    Span s;
    for (const DrawCall& c : lines) {
        // Both ends are considered, since a line's first point need not be the smaller one.
        s.minX = std::min({s.minX, c.x1, c.x2});
        s.minY = std::min({s.minY, c.y1, c.y2});
        s.maxX = std::max({s.maxX, c.x1, c.x2});
        s.maxY = std::max({s.maxY, c.y1, c.y2});
    }
    return s;
}

// Adds up the flag values, which works as a count as long as each is 0 or 1. A wall between two
// cells counts twice when both carry its flag.
int WallFlagCount(const ProgramState& s) {
    int n = 0;
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c)
            for (int flag : {TopWall, RightWall, BottomWall, LeftWall}) n += s.grid.Get(flag, r, c);
    return n;
}

// Shortens the expected calls; the colour is always the foreground.
DrawCall L(int x1, int y1, int x2, int y2) { return {DrawCall::Line, x1, y1, x2, y2, kForeground}; }

// The lines must come in the order top, bottom, right, left, which differs from the order of the
// flags in the table. For this cell the right edge lies at 100 + 30 = 130 and the bottom edge at
// 50 + 20 = 70.
TEST(DrawCellWalls, DrawsTopBottomRightLeftForTheFlagsThatAreSet) {
    struct Case {
        const char* name;
        int top, right, bottom, left;
        std::vector<DrawCall> expected;
    };
    // Cell at (100, 50), 30 wide and 20 high.
    const std::vector<Case> cases = {
        {"all four",
         1,
         1,
         1,
         1,
         {L(100, 50, 130, 50), L(100, 70, 130, 70), L(130, 50, 130, 70), L(100, 50, 100, 70)}},
        {"bottom and left", 0, 0, 1, 1, {L(100, 70, 130, 70), L(100, 50, 100, 70)}},
        {"top and right", 1, 1, 0, 0, {L(100, 50, 130, 50), L(130, 50, 130, 70)}},
        {"none", 0, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // A new maze for each case, with all four flags of the cell set explicitly, so its initial
        // walls have no influence.
        ProgramState s = InitializedMaze(2, 3);
        s.grid.Set(TopWall, 2, 3, static_cast<i16>(c.top));
        s.grid.Set(RightWall, 2, 3, static_cast<i16>(c.right));
        s.grid.Set(BottomWall, 2, 3, static_cast<i16>(c.bottom));
        s.grid.Set(LeftWall, 2, 3, static_cast<i16>(c.left));
        RecordingSurface surface;
        DrawCellWalls(surface, 100, 50, 30, 20, s.grid, 2, 3);
        EXPECT_EQ(surface.calls, c.expected) << c.name;
    }
}

TEST(DrawMaze, ClearsFirstThenDrawsEveryWallFlagRowByRow) {
    ProgramState s = BuiltMaze(7, 9);
    RecordingSurface canvas;
    EffectsRecorder fx;
    DrawMaze(s, fx, canvas);

    ASSERT_FALSE(canvas.calls.empty());
    EXPECT_EQ(canvas.calls.front().kind, DrawCall::Clear);
    const auto lines = canvas.OfKind(DrawCall::Line);
    // The one call that is not a line is the clearing checked above.
    EXPECT_EQ(lines.size() + 1, canvas.calls.size());
    // Shared walls are drawn from both sides: one line per wall flag.
    EXPECT_EQ(static_cast<int>(lines.size()), WallFlagCount(s));

    // Same sequence as the cell rule applied cell by cell at the screen placement.
    RecordingSurface expected;
    // The first cell's corner is at (200, 200), and columns and rows advance by the cell's width
    // and height.
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c)
            DrawCellWalls(expected, 200 + (c - 1) * s.cellWidth, 200 + (r - 1) * s.cellHeight,
                          s.cellWidth, s.cellHeight, s.grid, r, c);
    EXPECT_EQ(lines, expected.calls);
}

// Walks down the left and right borders and asks for one wall piece per row, except in the
// entrance row on the left and the exit row on the right.
TEST(DrawMaze, EntranceAndExitAreGapsInTheBorder) {
    ProgramState s = BuiltMaze(12, 10, 11);
    RecordingSurface canvas;
    NullEffects fx;
    DrawMaze(s, fx, canvas);
    const auto lines = canvas.OfKind(DrawCall::Line);
    auto has = [&](const DrawCall& c) {
        return std::find(lines.begin(), lines.end(), c) != lines.end();
    };
    // The right border lies behind the last column, at the far side of its cells.
    const int right = 200 + s.gridColumns * s.cellWidth;
    for (int r = 1; r <= s.gridRows; ++r) {
        const int y = 200 + (r - 1) * s.cellHeight;
        // One comparison covers both directions: the piece must be missing in the entrance row and
        // present in every other.
        EXPECT_EQ(has(L(200, y, 200, y + s.cellHeight)), r != s.entranceRow) << "row " << r;
        EXPECT_EQ(has(L(right, y, right, y + s.cellHeight)), r != s.exitRow) << "row " << r;
    }
}

// The near edges are always at 200, while the far ones depend on whole cell sizes: 8 columns of
// 650 end at 200 + 5200 = 5400, 6 of 866 at 5396, and 180 of 28 at 5240.
TEST(DrawMaze, SpansTheScreenPlacement) {
    struct Case {
        int rows, columns;
        int cellWidth, cellHeight;
        int maxX, maxY;
    };
    const Case cases[] = {
        {6, 6, 866, 866, 5396, 5396},
        {6, 8, 650, 866, 5400, 5396},
        {180, 180, 28, 28, 5240, 5240},
        {180, 6, 866, 28, 5396, 5240},
    };
    for (const Case& c : cases) {
        ProgramState s = BuiltMaze(c.rows, c.columns);
        RecordingSurface canvas;
        NullEffects fx;
        DrawMaze(s, fx, canvas);
        // Names the maze size in any failure reported below it.
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.columns));
        EXPECT_EQ(s.cellWidth, c.cellWidth);
        EXPECT_EQ(s.cellHeight, c.cellHeight);
        const Span span = SpanOf(canvas.OfKind(DrawCall::Line));
        EXPECT_EQ(span.minX, 200);
        EXPECT_EQ(span.minY, 200);
        EXPECT_EQ(span.maxX, c.maxX);
        EXPECT_EQ(span.maxY, c.maxY);
    }
}

// With nine rows the tenth-row step is never reached, so the full list of effects holds just the
// opening message and the two opening pauses before the pointer is restored and the progress
// window closed.
TEST(DrawMaze, BelowTenRowsTheStatusNeverToggles) {
    ProgramState s = BuiltMaze(9, 6);
    RecordingSurface canvas;
    EffectsRecorder fx;
    DrawMaze(s, fx, canvas);
    const std::vector<std::string> expected = {
        "pointer hourglass", "yield 76",        "status:  Status:  Sending Maze to Screen...",
        "yield 41",          "pointer default", "close progress"};
    EXPECT_EQ(fx.calls, expected);
}

// Expects one toggle per ten full rows: 37 rows give 3. Odd toggles show the drawing message and
// even ones the sending message, so the last message follows from the count: 18 toggles for 180
// rows end on sending.
TEST(DrawMaze, TogglesTheStatusEveryTenRowsBeforeDrawingThatRow) {
    struct Case {
        int rows;
        int toggles;
        const char* last;
    };
    const Case cases[] = {
        {10, 1, kStatusDrawing}, {19, 1, kStatusDrawing},           {20, 2, kStatusSendingToScreen},
        {37, 3, kStatusDrawing}, {180, 18, kStatusSendingToScreen},
    };
    for (const Case& c : cases) {
        ProgramState s = BuiltMaze(c.rows, 6);
        RecordingSurface canvas;
        EffectsRecorder fx;
        // Lines drawn by the time of each pause: the toggle comes before its row is drawn.
        std::vector<std::size_t> linesAtPause;
        // Must be set before drawing starts. It holds the canvas by reference and so counts the
        // lines present at the moment of each pause.
        fx.onYield = [&](int) { linesAtPause.push_back(canvas.OfKind(DrawCall::Line).size()); };
        DrawMaze(s, fx, canvas);
        SCOPED_TRACE(c.rows);

        std::vector<std::string> toggles;
        for (const std::string& status : fx.Matching("status: ")) toggles.push_back(status);
        // The extra entry is the opening message at index 0, which is why the toggles below are
        // counted from 1.
        ASSERT_EQ(static_cast<int>(toggles.size()), c.toggles + 1);
        for (int t = 1; t <= c.toggles; ++t)
            EXPECT_EQ(toggles[t], std::string("status: ") +
                                      (t % 2 == 1 ? kStatusDrawing : kStatusSendingToScreen));
        EXPECT_EQ(fx.Status(), c.last);
        // One such pause belongs to the opening, the others to the toggles.
        EXPECT_EQ(fx.Matching("yield 41").size(), static_cast<std::size_t>(c.toggles + 1));
        // The counter keeps the rows since the last toggle: 7 after 37 rows, 0 after 20.
        EXPECT_EQ(s.statusCounter, c.rows % 10);

        // Pauses: 76 and 41 before any line, then one at each tenth row.
        ASSERT_EQ(linesAtPause.size(), static_cast<std::size_t>(c.toggles + 2));
        // Toggle t comes before row 10 * t, so only the rows above it may be drawn: for t = 2,
        // rows 1 to 19. Its pause is at index t + 1, behind the two opening ones.
        for (int t = 1; t <= c.toggles; ++t) {
            RecordingSurface firstRows;
            for (int r = 1; r < 10 * t; ++r)
                for (int col = 1; col <= s.gridColumns; ++col)
                    DrawCellWalls(firstRows, 0, 0, 1, 1, s.grid, r, col);
            // Only the number of lines matters here, and that depends on the flags alone, so the
            // cells could all be drawn at the same dummy place.
            EXPECT_EQ(linesAtPause[t + 1], firstRows.calls.size()) << "toggle " << t;
        }
        // However many toggles there were, the pointer is restored first and the progress window
        // closed last.
        EXPECT_EQ(fx.calls.back(), "close progress");
        EXPECT_EQ(fx.calls[fx.calls.size() - 2], "pointer default");
    }
}

}  // namespace
}  // namespace qw::test
