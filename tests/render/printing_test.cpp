/*
 * Checks what a print sends to the printer port, the effects and the alerts, with no real printer
 * involved. Each test builds a maze, runs PrintMaze or PrintMazeWithSolution on a
 * RecordingPrinterPort and reads back the pages, effects and alerts that were recorded.
 * ProgramState carries the stored path, solutionStale and printWithSolution from one print to the
 * next, so several tests print repeatedly from one state. The port stores a page when the print
 * destroys it, so pages can be read only after the call has returned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/maze_solve.h"
#include "render/maze_drawing.h"
#include "render/printing.h"
#include "render/solution_overlay.h"
#include "tests/render/render_support.h"

namespace qw::test {
namespace {

// Everything of the maze that printing must leave alone.
struct Snapshot {
    // Flags 1 to kFlagCount of each cell, row by row and then column by column, so a single
    // changed wall or search mark makes two snapshots differ.
    std::vector<i16> flags;
    i16 isBuilt, solutionStale, pathLength, entranceRow, exitRow, cellWidth, cellHeight;
    explicit Snapshot(const ProgramState& s)
        : isBuilt(s.isBuilt),
          solutionStale(s.solutionStale),
          pathLength(s.pathLength),
          entranceRow(s.entranceRow),
          exitRow(s.exitRow),
          cellWidth(s.cellWidth),
          cellHeight(s.cellHeight) {
        // Rows, columns and flags all count from 1 in the grid, so the loops include their upper
        // bounds.
        for (int r = 1; r <= s.gridRows; ++r)
            for (int c = 1; c <= s.gridColumns; ++c)
                for (int f = 1; f <= kFlagCount; ++f) flags.push_back(s.grid.Get(f, r, c));
    }
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The effects of a print that succeeds, in order. Here the pointer is reset before the progress
// display closes; a print that fails gives these two in the opposite order, so failure tests
// cannot reuse this list.
const std::vector<std::string> kPrintEffects = {
    "pointer hourglass",
    "status:  Status:  Sending Maze to Print Spooler...",
    "show progress",
    "yield 41",
    "status:  Status:  Finalizing the Printing of your maze...",
    "yield 41",
    "pointer default",
    "close progress",
};

TEST(PrintMaze, DrawsTheCanvasWallsAtTwiceTheScaleThenEndsTheDocument) {
    ProgramState s = BuiltMaze(11, 9, 4);
    // The canvas drawing of the same state serves as the reference; the page is expected to hold
    // the same walls under another placement.
    RecordingSurface canvas;
    NullEffects quiet;
    DrawMaze(s, quiet, canvas);

    RecordingPrinterPort port;
    EffectsRecorder fx;
    AlertsRecorder alerts;
    PrintMaze(s, fx, port, alerts);

    EXPECT_EQ(fx.calls, kPrintEffects);
    EXPECT_TRUE(alerts.calls.empty());
    ASSERT_EQ(port.pages.size(), 1u);
    const auto& calls = port.pages[0].calls;
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().kind, DrawCall::EndDocument);
    EXPECT_EQ(port.pages[0].OfKind(DrawCall::EndDocument).size(), 1u);
    EXPECT_TRUE(port.pages[0].OfKind(DrawCall::Box).empty());
    EXPECT_TRUE(port.pages[0].OfKind(DrawCall::Clear).empty());

    // Same lines, same order, each point moved from the screen placement to the page's.
    std::vector<DrawCall> expected;
    // Each line is taken by value, so the recording stays as it was. The canvas starts at (200,
    // 200) and the page at (600, 2000): a canvas x of 1066 is 866 from the origin and lands at 600
    // + 2 * 866 = 2332.
    for (DrawCall c : canvas.OfKind(DrawCall::Line)) {
        c.x1 = 600 + 2 * (c.x1 - 200);
        c.x2 = 600 + 2 * (c.x2 - 200);
        c.y1 = 2000 + 2 * (c.y1 - 200);
        c.y2 = 2000 + 2 * (c.y2 - 200);
        expected.push_back(c);
    }
    EXPECT_EQ(port.pages[0].OfKind(DrawCall::Line), expected);
}

// Pins the page coordinates for the smallest and largest mazes used here and for a mix of both.
// With 6 columns of 1732 the right edge is 600 + 10392 = 10992; with 180 columns of 56 it is 600 +
// 10080 = 10680. Heights follow the same sum from 2000, and the mixed case shows that the two
// directions are scaled independently.
TEST(PrintMaze, PagePlacement) {
    struct Case {
        int rows, columns;
        int maxX, maxY;
        int cellW, cellH;
    };
    const Case cases[] = {
        {6, 6, 10992, 12392, 1732, 1732},
        {180, 180, 10680, 12080, 56, 56},
        {180, 6, 10992, 12080, 1732, 56},
    };
    for (const Case& c : cases) {
        ProgramState s = BuiltMaze(c.rows, c.columns);
        RecordingPrinterPort port;
        NullEffects fx;
        AlertsRecorder alerts;
        PrintMaze(s, fx, port, alerts);
        ASSERT_EQ(port.pages.size(), 1u);
        const auto lines = port.pages[0].OfKind(DrawCall::Line);
        // The extremes start at the opposite ends of the int range, so the first line replaces all
        // four.
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        for (const DrawCall& l : lines) {
            minX = std::min({minX, l.x1, l.x2});
            minY = std::min({minY, l.y1, l.y2});
            maxX = std::max({maxX, l.x1, l.x2});
            maxY = std::max({maxY, l.y1, l.y2});
        }
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.columns));
        EXPECT_EQ(minX, 600);
        EXPECT_EQ(minY, 2000);
        EXPECT_EQ(maxX, c.maxX);
        EXPECT_EQ(maxY, c.maxY);
        // The first cell's top wall spans one page cell.
        EXPECT_EQ(lines.front(), (DrawCall{DrawCall::Line, 600, 2000, 600 + c.cellW, 2000}));
        const DrawCall bottom{DrawCall::Line, 600, 2000 + c.cellH, 600 + c.cellW, 2000 + c.cellH};
        // The second line drawn is the first cell's bottom wall exactly when the cell has one.
        // Comparing two truth values checks both directions: a missing wall must not be drawn
        // either.
        EXPECT_EQ(lines[1] == bottom, s.grid.Get(BottomWall, 1, 1) == 1);
    }
}

TEST(PrintMazeWithSolution, SearchesWhenStaleThenReusesTheStoredPath) {
    ProgramState s = BuiltMaze(14, 16, 21);
    // A newly built maze has no valid path yet; without this the search expected below would not
    // run.
    ASSERT_EQ(s.solutionStale, 1);
    RecordingPrinterPort port;
    EffectsRecorder fx;
    AlertsRecorder alerts;

    PrintMazeWithSolution(s, fx, port, alerts);
    EXPECT_EQ(s.solutionStale, 0);
    // The value 2 records that the print with solution is over. Bars are drawn at 1 alone, so a
    // later plain print stays without them.
    EXPECT_EQ(s.printWithSolution, 2);
    ASSERT_GE(s.pathLength, 3);
    // The search's own pause comes first, before the hourglass.
    ASSERT_FALSE(fx.calls.empty());
    EXPECT_EQ(fx.calls.front(), "yield 76");
    EXPECT_EQ(std::vector<std::string>(fx.calls.begin() + 1, fx.calls.end()), kPrintEffects);

    // PrintSolution on the same state gives the expected bars, as the path found by the print is
    // still stored there.
    RecordingSurface expectedBars;
    PrintSolution(s, expectedBars);
    ASSERT_EQ(port.pages.size(), 1u);
    const auto bars = port.pages[0].OfKind(DrawCall::Box);
    EXPECT_EQ(bars, expectedBars.calls);
    // Bars come after every wall and before the end of the document.
    const auto& calls = port.pages[0].calls;
    const auto firstBox = std::find_if(calls.begin(), calls.end(),
                                       [](const DrawCall& c) { return c.kind == DrawCall::Box; });
    // With no box on the page the range would be empty and this would hold by itself; the
    // comparison with expectedBars above covers that case.
    EXPECT_TRUE(std::none_of(firstBox, calls.end(),
                             [](const DrawCall& c) { return c.kind == DrawCall::Line; }));
    EXPECT_EQ(calls.back().kind, DrawCall::EndDocument);

    // A second print with solution searches no more and prints the stored path.
    fx.Clear();
    PrintMazeWithSolution(s, fx, port, alerts);
    // The leading "yield 76" of the search is absent this time, which shows that the stored path
    // was used.
    EXPECT_EQ(fx.calls, kPrintEffects);
    ASSERT_EQ(port.pages.size(), 2u);
    EXPECT_EQ(port.pages[1].calls, port.pages[0].calls);

    // A plain print afterwards prints no bars: printWithSolution is 2 now.
    PrintMaze(s, fx, port, alerts);
    EXPECT_EQ(s.printWithSolution, 2);
    ASSERT_EQ(port.pages.size(), 3u);
    EXPECT_TRUE(port.pages[2].OfKind(DrawCall::Box).empty());
    EXPECT_EQ(port.pages[2].OfKind(DrawCall::Line), port.pages[0].OfKind(DrawCall::Line));
    EXPECT_TRUE(alerts.calls.empty());
}

TEST(PrintMaze, BarsOnlyWhenPrintWithSolutionIsExactlyOne) {
    ProgramState s = BuiltMaze(8, 8, 3);
    NullEffects fx;
    // The path is found beforehand, so that a page without bars can only be due to the flag's
    // value and not to a missing path.
    ASSERT_TRUE(SolveMaze(s, fx));
    for (int value : {0, 1, 2, 3}) {
        s.printWithSolution = static_cast<i16>(value);
        RecordingPrinterPort port;
        AlertsRecorder alerts;
        PrintMaze(s, fx, port, alerts);
        ASSERT_EQ(port.pages.size(), 1u);
        // The page must lack boxes for 0, 2 and 3 and have them for 1.
        EXPECT_EQ(port.pages[0].OfKind(DrawCall::Box).empty(), value != 1) << value;
        EXPECT_EQ(s.printWithSolution, value);
    }
}

TEST(PrintMaze, WithoutAPrinterNothingIsDrawnAndTheUserIsTold) {
    ProgramState s = BuiltMaze(10, 10, 8);
    const Snapshot before(s);
    RecordingPrinterPort port;
    port.unavailable = "No printer is set up on this computer.";
    EffectsRecorder fx;
    AlertsRecorder alerts;
    PrintMaze(s, fx, port, alerts);

    EXPECT_TRUE(port.pages.empty());
    // The port is asked once whether it is available, and no page is opened after the refusal.
    EXPECT_EQ(port.probes, 1);
    const std::vector<std::string> effects = {
        "pointer hourglass", "status:  Status:  Sending Maze to Print Spooler...",
        "show progress",     "yield 41",
        "close progress",    "pointer default"};
    // The progress display is already showing when the print gives up, so it has to be closed and
    // the pointer reset on this way out as well.
    EXPECT_EQ(fx.calls, effects);
    const std::vector<std::string> told = {
        "beep", "message Error: No page was printed. No printer is set up on this computer."};
    EXPECT_EQ(alerts.calls, told);
    EXPECT_TRUE(Snapshot(s) == before);
}

TEST(PrintMaze, APageThatFailsIsReportedWithItsReason) {
    ProgramState s = BuiltMaze(6, 7, 8);
    RecordingPrinterPort port;
    // OpenPage copies both values into the page it hands out, so they must be set before the print
    // starts.
    port.endDocumentResult = false;
    port.error = "The printer did not accept the page.";
    EffectsRecorder fx;
    AlertsRecorder alerts;
    PrintMazeWithSolution(s, fx, port, alerts);

    // The page was drawn and then refused at EndDocument, so the port still keeps one page
    // although the user is told that none was printed.
    ASSERT_EQ(port.pages.size(), 1u);
    const std::vector<std::string> told = {
        "beep", "message Error: No page was printed. The printer did not accept the page."};
    EXPECT_EQ(alerts.calls, told);
    ASSERT_GE(fx.calls.size(), 2u);
    EXPECT_EQ(fx.calls[fx.calls.size() - 2], "close progress");
    EXPECT_EQ(fx.calls.back(), "pointer default");
    EXPECT_EQ(fx.Matching("status: ").back(),
              "status:  Status:  Finalizing the Printing of your maze...");
    // The search that ran for the print keeps its path, as after a print that succeeded.
    EXPECT_EQ(s.solutionStale, 0);
    EXPECT_EQ(s.printWithSolution, 2);

    // The next print goes ahead as usual once the printer takes pages again.
    RecordingPrinterPort working;
    alerts.calls.clear();
    PrintMazeWithSolution(s, fx, working, alerts);
    EXPECT_TRUE(alerts.calls.empty());
    ASSERT_EQ(working.pages.size(), 1u);
    // The repeated print draws from the path stored by the failed one, so both pages hold the same
    // calls.
    EXPECT_EQ(working.pages[0].calls, port.pages[0].calls);
}

TEST(PrintMazeWithSolution, NoRouteFoundPrintsNothing) {
    ProgramState s = BuiltMaze(9, 9, 2);
    // Every cell marked entered already: the search cannot leave the entrance.
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c) s.grid.Set(Unsearched, r, c, 0);
    RecordingPrinterPort port;
    EffectsRecorder fx;
    AlertsRecorder alerts;
    PrintMazeWithSolution(s, fx, port, alerts);

    EXPECT_TRUE(port.pages.empty());
    // The search fails before the printer is consulted, so a missing route is reported even where
    // there is no printer.
    EXPECT_EQ(port.probes, 0);
    // The flag ends at 0 here and not at 2, as no print took place, and the path stays stale so
    // that the next attempt searches again.
    EXPECT_EQ(s.printWithSolution, 0);
    EXPECT_EQ(s.solutionStale, 1);
    const std::vector<std::string> told = {
        "beep",
        "message Error: No page was printed. No way from the entrance to the exit was found."};
    EXPECT_EQ(alerts.calls, told);
    EXPECT_TRUE(fx.Matching("show progress").empty());
}

}  // namespace
}  // namespace qw::test
