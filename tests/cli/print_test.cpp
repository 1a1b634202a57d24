// --print through a private CUPS scheduler with a PDF queue, read back from the PDF it makes.
#include <gtest/gtest.h>

#include "cli/maze_sheet.h"
#include "tests/cli/program_support.h"
#include "tests/support/cups_queue.h"
#include "tests/support/maze_fixtures.h"

namespace qw::test {
namespace {

class Printing : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // A fixture that could not start without root says why.
        if (const QString why = CupsStateFile("skip"); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        server_ = CupsStateFile("server");
        out_ = CupsStateFile("out");
        ASSERT_FALSE(server_.isEmpty() || out_.isEmpty()) << "the scheduler fixture did not run";
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert("CUPS_SERVER", server_);
        env_.remove("PRINTER");
        env_.remove("LPDEST");
    }

    bool QueueEmpty() const {
        const RunResult r = RunProgram("lpstat", {"-o"}, {}, env_, 10000);
        return r.status == 0 && r.out.trimmed().isEmpty();
    }

    // The PDFs the queue made since `before`, once its jobs are through.
    QStringList NewPdfs(const QStringList& before) const {
        return test::NewPdfs(out_, before, 1, [this] { return QueueEmpty(); });
    }

    QString server_;
    QString out_;
    QProcessEnvironment env_;
};

TEST_F(Printing, SamePagesGoToTheDefaultPrinter) {
    const QStringList before = Pdfs(out_);
    // A maze taller than wide: its pages stand upright, as the queue's paper does (a queue
    // turns pages printed across onto its upright paper). Ten pages: the document is drawn in
    // two parts, joined before it is sent.
    constexpr int kMazes = 5;
    const RunResult r = Make({"--size", "12x16", "--count", QString::number(kMazes), "--seed", "61",
                              "--answer-key", "--print", "--page", "A4"},
                             env_);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(Files().isEmpty()) << "printing alone writes no file";
    const QStringList pdfs = NewPdfs(before);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(PdfInfo(pdfs.front(), "Pages"), QString::number(2 * kMazes));
    const std::vector<QImage> pages = RenderPdf(pdfs.front(), 100);
    ASSERT_EQ(pages.size(), 2u * kMazes);
    for (int i = 0; i < 2 * kMazes; ++i) {
        const ProgramState s = SeededMaze(12, 16, 61 + i % kMazes);
        const WallReading read = ReadWalls(pages[static_cast<std::size_t>(i)], 12, 16);
        ASSERT_EQ(read.fault, "") << "page " << i + 1;
        EXPECT_TRUE(*read.walls == WallsOf(s)) << "page " << i + 1;
        const BarMap bars = ReadBars(pages[static_cast<std::size_t>(i)], read.frame);
        EXPECT_TRUE(bars == (i >= kMazes ? RouteBars(s) : BarMap(bars.size(), 0)))
            << "page " << i + 1;
    }
}

TEST_F(Printing, NoPrinterExitsWithOneAndWritesNothing) {
    QProcessEnvironment none = env_;
    none.insert("CUPS_SERVER", dir_.filePath("no-scheduler.sock"));
    const RunResult r = Make({"--size", "10x10", "--print", "-o", "m.pdf"}, none);
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.ErrLines().size(), 1) << r.err.toStdString();
    EXPECT_TRUE(r.ErrLines().front().startsWith("quirkwall-make: cannot print"));
    EXPECT_TRUE(Files().isEmpty());
}

}  // namespace
}  // namespace qw::test
