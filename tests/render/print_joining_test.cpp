// The printed page draws its walls as joined lines: the same picture as every wall drawn on its
// own, from a far smaller document.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "engine/maze_solve.h"
#include "render/printing.h"
#include "tests/render/pdf_page_probe.h"
#include "tests/render/render_support.h"

namespace qw::test {
namespace {

// Fine enough that a wall line is several pixels wide at the page's pen.
constexpr int kCompareDpi = 300;

int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) ++dark;
    return dark;
}

struct JoinedAndUnjoined {
    QString joined;
    QString unjoined;
};

// One print of `s` each way, into two PDF files in `dir`.
JoinedAndUnjoined PrintBothWays(ProgramState& s, const QTemporaryDir& dir) {
    JoinedAndUnjoined files{dir.filePath("joined.pdf"), dir.filePath("unjoined.pdf")};
    NullEffects fx;
    AlertsRecorder alerts;
    PdfFilePort joined(files.joined.toStdString(), PrinterPage::Lines::Joined);
    PdfFilePort unjoined(files.unjoined.toStdString(), PrinterPage::Lines::Unjoined);
    PrintMaze(s, fx, joined, alerts);
    PrintMaze(s, fx, unjoined, alerts);
    EXPECT_TRUE(alerts.calls.empty());
    return files;
}

TEST(PrintedWalls, JoinedPageRendersPixelForPixelAsTheUnjoinedOne) {
    struct Case {
        const char* name;
        int rows, columns;
        bool route;
    };
    const Case cases[] = {
        {"largest maze", 180, 180, false},
        {"largest maze with its route", 180, 180, true},
        {"small rectangular maze with its route", 7, 23, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramState s = BuiltMaze(c.rows, c.columns, 31);
        if (c.route) {
            NullEffects fx;
            ASSERT_TRUE(SolveMaze(s, fx));
            s.printWithSolution = 1;
        }
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const JoinedAndUnjoined files = PrintBothWays(s, dir);
        for (const bool antialiased : {false, true}) {
            SCOPED_TRACE(antialiased ? "antialiased" : "not antialiased");
            const QImage joined = RenderPdf(files.joined, kCompareDpi, antialiased);
            const QImage unjoined = RenderPdf(files.unjoined, kCompareDpi, antialiased);
            ASSERT_FALSE(joined.isNull());
            ASSERT_EQ(joined.size(), unjoined.size());
            // Not a blank page on both sides: the walls are there.
            EXPECT_GT(DarkPixels(joined), c.rows * c.columns * 10);
            EXPECT_TRUE(joined == unjoined);
        }
        // The walls of a large maze alone: most of the document is lines.
        if (c.rows * c.columns > 10000 && !c.route) {
            EXPECT_LT(QFileInfo(files.joined).size() * 2, QFileInfo(files.unjoined).size());
        }
    }
}

}  // namespace
}  // namespace qw::test
