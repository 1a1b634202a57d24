// Printing on a machine whose print system answers nothing, and printing to a PDF file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "engine/maze_solve.h"
#include "render/canvas_surface.h"
#include "render/maze_drawing.h"
#include "render/printing.h"
#include "render/solution_overlay.h"
#include "render/system_printer.h"
#include "tests/render/pdf_page_probe.h"
#include "tests/render/render_support.h"

namespace qw::test {
namespace {

// Needs an environment in which no printer can be found: the port is built without an address, so
// a reachable queue would turn the expected message into a real print job.
TEST(PrintWithoutPrinter, TellsTheUserAndLeavesMazeAndCanvasAlone) {
    ProgramState s = BuiltMaze(10, 12, 17);
    CanvasSurface canvas;
    NullEffects quiet;
    DrawMaze(s, quiet, canvas);
    // A deep copy, so the snapshot shares no pixels with the canvas it is compared with after the
    // print.
    const QImage canvasBefore = canvas.image().copy();
    RecordingSurface wallsBefore;
    DrawMaze(s, quiet, wallsBefore);

    DefaultPrinterPort port;
    EffectsRecorder fx;
    AlertsRecorder alerts;
    // The variant with the solution, because the path must be found and kept in the state even
    // though the print itself fails.
    PrintMazeWithSolution(s, fx, port, alerts);

    const std::vector<std::string> told = {
        "beep", "message Error: No page was printed. No printer is set up on this computer."};
    EXPECT_EQ(alerts.calls, told);
    // Stops the test on a shorter list, where the unsigned size() - 2 below would wrap around and
    // index out of range.
    ASSERT_GE(fx.calls.size(), 2u);
    EXPECT_EQ(fx.calls[fx.calls.size() - 2], "close progress");
    EXPECT_EQ(fx.calls.back(), "pointer default");
    EXPECT_EQ(canvas.image(), canvasBefore);
    RecordingSurface wallsAfter;
    DrawMaze(s, quiet, wallsAfter);
    EXPECT_EQ(wallsAfter.calls, wallsBefore.calls);
    EXPECT_EQ(s.isBuilt, 1);
    // The path found for the print stays for the next Show Solution.
    EXPECT_EQ(s.solutionStale, 0);
    EXPECT_GE(s.pathLength, 3);

    // And the program goes on: a second attempt gives the same answer.
    alerts.calls.clear();
    PrintMaze(s, fx, port, alerts);
    EXPECT_EQ(alerts.calls, told);
}

// The page of one print to a PDF file, read back.
struct PrintedPdf {
    QImage page;
    PageMapping map;
    RecordingSurface drawn;  // what the print drew, from the same operation on a recording
};

// Runs the same operation twice on one state, first into the file and then on a recording, so the
// drawn calls tell where to look on the rendered page. Failures here do not end the calling test,
// so callers check `page` for null themselves.
PrintedPdf PrintToPdf(ProgramState& s, const QString& file, bool withSolution) {
    PrintedPdf out;
    PdfFilePort port(file.toStdString());
    NullEffects fx;
    AlertsRecorder alerts;
    withSolution ? PrintMazeWithSolution(s, fx, port, alerts) : PrintMaze(s, fx, port, alerts);
    EXPECT_TRUE(alerts.calls.empty()) << (alerts.calls.empty() ? "" : alerts.calls.back());
    RecordingPrinterPort recording;
    withSolution ? PrintMazeWithSolution(s, fx, recording, alerts)
                 : PrintMaze(s, fx, recording, alerts);
    // Without a recorded page `drawn` stays empty instead of reading past the end.
    if (!recording.pages.empty()) out.drawn = recording.pages[0];

    // The corner of the paintable area, in points, is where the drawing's origin lands on the
    // page.
    out.map.originPoints = PageLayoutFor({}).paintRect(QPageLayout::Point).topLeft();
    out.page = RenderPdf(file);
    return out;
}

TEST(PrintToPdfFile, WallsAndBarsWhereThePagePlacementPutsThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ProgramState s = BuiltMaze(12, 9, 23);

    const PrintedPdf plain = PrintToPdf(s, dir.filePath("plain.pdf"), false);
    ASSERT_FALSE(plain.page.isNull());
    ExpectLinesShown(plain.page, plain.map, plain.drawn.OfKind(DrawCall::Line));
    ExpectCellsBlankAway(plain.page, plain.map, s.gridRows, s.gridColumns, 2 * s.cellWidth,
                         2 * s.cellHeight);

    const PrintedPdf solved = PrintToPdf(s, dir.filePath("solved.pdf"), true);
    ASSERT_FALSE(solved.page.isNull());
    const auto bars = solved.drawn.OfKind(DrawCall::Box);
    // An empty list would leave both box checks below with nothing to look at.
    ASSERT_FALSE(bars.empty());
    ExpectLinesShown(solved.page, solved.map, solved.drawn.OfKind(DrawCall::Line));
    ExpectBoxes(solved.page, solved.map, bars, true);
    // The same positions on the page without the solution must show no bars, so the match above
    // cannot come from the walls.
    ExpectBoxes(plain.page, plain.map, bars, false);
}

TEST(PrintToPdfFile, AFileThatCannotBeWrittenIsReported) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile plain(dir.filePath("plain-file"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The parent of this path is a regular file, so opening it fails even for root, which a
    // permission bit would not ensure.
    const std::string name = dir.filePath("plain-file/maze.pdf").toStdString();

    ProgramState s = BuiltMaze(6, 6);
    PdfFilePort port(name);
    EffectsRecorder fx;
    AlertsRecorder alerts;
    PrintMaze(s, fx, port, alerts);
    const std::vector<std::string> told = {
        "beep",
        "message Error: No page was printed. The file \"" + name + "\" could not be written."};
    EXPECT_EQ(alerts.calls, told);
    EXPECT_EQ(fx.calls.back(), "pointer default");
}

}  // namespace
}  // namespace qw::test
