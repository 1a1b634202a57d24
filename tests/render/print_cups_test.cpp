// Real print jobs through a CUPS scheduler with a PDF queue, read back from the PDFs it makes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <atomic>
#include <cstdlib>

#include "render/canvas_surface.h"
#include "render/maze_drawing.h"
#include "render/print_system.h"
#include "render/printing.h"
#include "render/system_printer.h"
#include "tests/render/pdf_page_probe.h"
#include "tests/render/render_support.h"
#include "tests/support/cups_queue.h"

namespace qw::test {
namespace {

// With -o lpstat lists the jobs still outstanding, so blank output means none. A timeout gives
// false, which reads as jobs still being there.
bool QueueEmpty() {
    QProcess lpstat;
    lpstat.start("lpstat", {"-o"});
    return lpstat.waitForFinished(10000) && lpstat.readAllStandardOutput().trimmed().isEmpty();
}

// Waits until the jobs are through and returns the PDFs that appeared since `before`.
QStringList NewPdfs(const QString& folder, const QStringList& before, int expected) {
    // The qualifier is needed: inside this namespace the plain name finds this three-argument
    // function first and hides the shared one, which also takes the check for an empty queue.
    return test::NewPdfs(folder, before, expected, QueueEmpty);
}

// Takes the number after the "Pages:" label, six characters long, so "Pages:   1" gives 1. A
// timeout or output without that label gives -1.
int PageCount(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {pdf});
    if (!pdfinfo.waitForFinished(30000)) return -1;
    for (const QByteArray& line : pdfinfo.readAllStandardOutput().split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// Runs a tool of the print system (from /usr/sbin too) against the private scheduler.
int RunTool(const QString& tool, const QStringList& arguments) {
    // Given a list of folders, findExecutable looks in those alone and not in PATH.
    const QString program = QStandardPaths::findExecutable(tool, {"/usr/sbin", "/usr/bin"});
    if (program.isEmpty()) return -1;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) return -1;
    // A crashed tool has no meaningful exit code, so it gives -1 like a missing or stuck one;
    // callers compare with 0.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

class CupsPrintTest : public testing::Test {
  protected:
    void SetUp() override {
        // A fixture that could not start without root says why.
        if (const QString why = CupsStateFile("skip"); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        out = CupsStateFile("out");
        ASSERT_FALSE(out.isEmpty()) << "the scheduler fixture did not run";
        // The page is laid out on the paper the scheduler names, inside its margins.
        const std::atomic<bool> noCancel{false};
        const PrinterLookup found = FindDefaultPrinter({}, noCancel);
        ASSERT_EQ(found.outcome, PrinterLookup::Outcome::Found);
        ASSERT_EQ(QString::fromStdString(found.printer), CupsStateFile("queue"));
        ASSERT_TRUE(found.paper.has_value());
        constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;
        map.originPoints = QPointF(found.paper->left, found.paper->top) * kPointsPerHundredthMm;
    }
    QString out;
    PageMapping map;
};

// Prints the same maze twice, once through the scheduler and once onto a recording. The recorded
// lines tell where ink must appear in the rendered PDF.
TEST_F(CupsPrintTest, PrintMazeSendsOnePageWithTheWalls) {
    ProgramState s = BuiltMaze(12, 9, 31);
    // Taken before printing, since new PDFs are recognised by their absence from this list.
    const QStringList before = Pdfs(out);
    DefaultPrinterPort port;
    EffectsRecorder fx;
    AlertsRecorder alerts;
    PrintMaze(s, fx, port, alerts);
    EXPECT_TRUE(alerts.calls.empty()) << (alerts.calls.empty() ? "" : alerts.calls.back());
    EXPECT_EQ(fx.calls.back(), "close progress");

    // One job of one page: the printer was not probed with a blank sheet.
    const QStringList pdfs = NewPdfs(out, before, 1);
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(", ").toStdString();
    EXPECT_EQ(PageCount(pdfs[0]), 1);
    const QImage page = RenderPdf(pdfs[0]);
    ASSERT_FALSE(page.isNull());

    RecordingPrinterPort recording;
    PrintMaze(s, fx, recording, alerts);
    ASSERT_EQ(recording.pages.size(), 1u);
    ExpectLinesShown(page, map, recording.pages[0].OfKind(DrawCall::Line));
    // A cell on the page is twice the maze's cell width and height, hence the doubling.
    ExpectCellsBlankAway(page, map, s.gridRows, s.gridColumns, 2 * s.cellWidth, 2 * s.cellHeight);
}

// The maze is not solved beforehand, so the print has to find the route itself.
TEST_F(CupsPrintTest, PrintWithSolutionAddsTheBars) {
    ProgramState s = BuiltMaze(10, 14, 37);
    const QStringList before = Pdfs(out);
    DefaultPrinterPort port;
    EffectsRecorder fx;
    AlertsRecorder alerts;
    PrintMazeWithSolution(s, fx, port, alerts);
    EXPECT_TRUE(alerts.calls.empty()) << (alerts.calls.empty() ? "" : alerts.calls.back());
    const QStringList pdfs = NewPdfs(out, before, 1);
    ASSERT_EQ(pdfs.size(), 1);
    const QImage page = RenderPdf(pdfs[0]);
    ASSERT_FALSE(page.isNull());

    // The same print once more on a recording: the stored path, no new search.
    RecordingPrinterPort recording;
    PrintMazeWithSolution(s, fx, recording, alerts);
    ASSERT_EQ(recording.pages.size(), 1u);
    const auto bars = recording.pages[0].OfKind(DrawCall::Box);
    // With no bars recorded, the check below would loop over nothing and pass.
    ASSERT_FALSE(bars.empty());
    ExpectLinesShown(page, map, recording.pages[0].OfKind(DrawCall::Line));
    ExpectBoxes(page, map, bars, true);
}

TEST_F(CupsPrintTest, AQueueThatRefusesJobsIsReportedWithTheSchedulersReason) {
    const QString queue = CupsStateFile("queue");
    // Closes the queue to new jobs while the scheduler keeps running, so the refusal comes from
    // the scheduler itself.
    ASSERT_EQ(RunTool("cupsreject", {"-r", "closed for the test", queue}), 0);
    ProgramState s = BuiltMaze(8, 8, 3);
    const QStringList before = Pdfs(out);
    DefaultPrinterPort port;
    EffectsRecorder fx;
    AlertsRecorder alerts;
    PrintMaze(s, fx, port, alerts);
    // Reopened before the checks: an ASSERT that returned early would otherwise leave the queue
    // closed for later tests.
    EXPECT_EQ(RunTool("cupsaccept", {queue}), 0);

    ASSERT_EQ(alerts.calls.size(), 2u);
    EXPECT_EQ(alerts.calls[0], "beep");
    const std::string start =
        "message Error: No page was printed. The print system refused the job: ";
    EXPECT_EQ(alerts.calls[1].rfind(start, 0), 0u) << alerts.calls[1];
    EXPECT_NE(alerts.calls[1].find("not accepting jobs"), std::string::npos) << alerts.calls[1];
    // After a refusal the pointer reset comes last, whereas the successful print above ends by
    // closing the progress window.
    EXPECT_EQ(fx.calls.back(), "pointer default");
    EXPECT_TRUE(QueueEmpty());
    // Nothing was queued and nothing new came out, so the old list can still serve as the baseline
    // for the next print.
    EXPECT_EQ(Pdfs(out), before);

    // Accepting again, the next print goes through.
    alerts.calls.clear();
    // Uses the same maze and port again, which shows that a refused job leaves both fit for
    // printing.
    PrintMaze(s, fx, port, alerts);
    EXPECT_TRUE(alerts.calls.empty()) << (alerts.calls.empty() ? "" : alerts.calls.back());
    EXPECT_EQ(NewPdfs(out, before, 1).size(), 1);
}

}  // namespace
}  // namespace qw::test
