// quirkwall-make run as the user runs it, its files read back by the programs that read them.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>

#include "cli/maze_sheet.h"
#include "tests/cli/program_support.h"
#include "tests/support/maze_checks.h"
#include "tests/support/maze_fixtures.h"

namespace qw::test {
namespace {

// SizeArgs and Expected both default to this size, so a test that names no size compares the
// program's maze with a reference of the same 16 by 12 cells.
constexpr int kColumns = 16;
constexpr int kRows = 12;
// Pixels to the inch of most renderings here: the 15 mm margin measures 15 / 25.4 * 100 = 59
// pixels.
constexpr int kRenderDpi = 100;

// Builds the reference maze in the test process. The comparisons rest on the program drawing the
// same maze from the same seed and size. The seed comes first here but last in SeededMaze, so that
// the size can be left out.
ProgramState Expected(std::uint64_t seed, int columns = kColumns, int rows = kRows) {
    return SeededMaze(columns, rows, seed);
}

// Gives the option and its value as two arguments, such as "--size" and "16x12", so callers can
// append their further options with +.
QStringList SizeArgs(int columns = kColumns, int rows = kRows) {
    return {"--size", QStringLiteral("%1x%2").arg(columns).arg(rows)};
}

// An ASSERT in a helper returns from the helper and not from the test that called it. Callers that
// need the picture's frame afterwards therefore read the walls again and check that reading
// themselves.
void ExpectWalls(const QImage& picture, const ProgramState& s, const std::string& what) {
    ASSERT_FALSE(picture.isNull()) << what;
    const WallReading read = ReadWalls(picture, s.gridColumns, s.gridRows);
    ASSERT_EQ(read.fault, "") << what;
    // Dereferencing walls is allowed here because the assertion above has already left the
    // function on a reading with a fault.
    EXPECT_TRUE(*read.walls == WallsOf(s)) << what << ": the walls differ from the maze's";
}

// With answer false the expected map is all zeros, so a bar on a puzzle fails just as a missing
// bar on an answer does.
void ExpectBars(const QImage& picture, const ProgramState& s, bool answer,
                const std::string& what) {
    const WallReading read = ReadWalls(picture, s.gridColumns, s.gridRows);
    ASSERT_EQ(read.fault, "") << what;
    const BarMap bars = ReadBars(picture, read.frame);
    const BarMap expected = answer ? RouteBars(s) : BarMap(bars.size(), 0);
    int wrong = 0;
    // Each comparison adds 0 or 1, which gives one failure with the number of wrong cells instead
    // of up to 192 failures for a 16 by 12 maze.
    for (std::size_t i = 0; i < bars.size(); ++i) wrong += bars[i] != expected[i];
    EXPECT_EQ(wrong, 0) << what << ": cells whose bars are off the route";
}

class PdfOutput : public ProgramTest {};

TEST_F(PdfOutput, PuzzlesThenAnswersEachAPerfectMazeWithBarsOnTheRoute) {
    const RunResult r =
        Make(SizeArgs() + QStringList{"--count", "3", "--seed", "40", "--answer-key", "--title",
                                      "Week 3", "-o", "sheet.pdf"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Messages go to standard error, and a run whose seed was given has nothing to tell. The
    // Reproduction tests cover the other case, where the drawn seed is printed there.
    EXPECT_TRUE(r.err.isEmpty()) << "a given seed is not shown: " << r.err.toStdString();
    EXPECT_EQ(Files(), QStringList{"sheet.pdf"});
    EXPECT_EQ(PdfInfo(Path("sheet.pdf"), "Pages"), "6");
    EXPECT_TRUE(PdfInfo(Path("sheet.pdf"), "Page size").contains("A4"));

    const std::vector<QImage> pages = RenderPdf(Path("sheet.pdf"), kRenderDpi);
    ASSERT_EQ(pages.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // The three puzzles come first and their answers follow in the same order. Page index 4
        // gives number 4 % 3 + 1 = 2 with answer true, so it must show the maze of seed 41.
        const int number = i % 3 + 1;
        const bool answer = i >= 3;
        const ProgramState s = Expected(40 + number - 1);
        // The reference itself is checked first, so that a page whose walls equal it is known to
        // hold a perfect maze too.
        ASSERT_EQ(PerfectMazeFault(s), "");
        const std::string what = "page " + std::to_string(i + 1);
        ExpectWalls(pages[static_cast<std::size_t>(i)], s, what);
        ExpectBars(pages[static_cast<std::size_t>(i)], s, answer, what);
    }
}

TEST_F(PdfOutput, MazeFillsThePrintableAreaAndIsCentred) {
    struct Case {
        const char* page;
        QPageSize::PageSizeId id;
        int columns;
        int rows;
    };
    // Two wide mazes and one tall one, on three paper sizes, so that both orientations are met.
    for (const Case& c :
         {Case{"A4", QPageSize::A4, 16, 12}, Case{"Letter", QPageSize::Letter, 10, 40},
          Case{"A5", QPageSize::A5, 60, 12}}) {
        const QString name = QStringLiteral("%1.pdf").arg(c.page);
        const RunResult r = Make(SizeArgs(c.columns, c.rows) +
                                 QStringList{"--seed", "9", "--page", c.page, "-o", name});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const std::vector<QImage> pages = RenderPdf(Path(name), kRenderDpi);
        ASSERT_EQ(pages.size(), 1u);
        const QImage& page = pages.front();
        const ProgramState s = Expected(9, c.columns, c.rows);
        ExpectWalls(page, s, c.page);
        const WallReading read = ReadWalls(page, c.columns, c.rows);
        // A failure inside ExpectWalls does not end this test, so the second reading is checked
        // before its frame is measured.
        ASSERT_TRUE(read.walls);

        // The paper as pdftoppm sees it, and the area inside margins of 15 mm.
        const QSizeF paper = QPageSize(c.id).size(QPageSize::Inch) * kRenderDpi;
        const bool across = page.width() > page.height();
        // The paper must turn with the maze: 16 x 12 and 60 x 12 lie across, 10 x 40 stands
        // upright.
        EXPECT_EQ(across, c.columns > c.rows) << c.page << ": orientation";
        // QPageSize gives the upright size, so it is transposed for a page turned across. A4 is
        // 8.27 by 11.69 inches, which makes a page of about 1169 by 827 pixels; 1.5 pixels allow
        // for rounding.
        const QSizeF sheet = across ? paper.transposed() : paper;
        EXPECT_NEAR(page.width(), sheet.width(), 1.5);
        EXPECT_NEAR(page.height(), sheet.height(), 1.5);
        const double margin = 15 / 25.4 * kRenderDpi;
        const double width = read.frame.right - read.frame.left;
        const double height = read.frame.bottom - read.frame.top;
        // The maze keeps its proportions, so just one direction need reach the margins and the
        // larger ratio is the one that counts. On A4 turned across the area is about 1051 by 709
        // pixels; for 16 by 12 square cells 709 / 12 = 59 is less than 1051 / 16 = 66, so the
        // height decides.
        const double fill =
            std::max(width / (page.width() - 2 * margin), height / (page.height() - 2 * margin));
        EXPECT_GT(fill, 0.97) << c.page << ": the maze does not fill the area";
        EXPECT_LT(fill, 1.0) << c.page << ": the maze runs into the margin";
        // Centred means equal space on opposite sides: the left gap is compared with the right one
        // here, and the top gap with the bottom one below.
        EXPECT_NEAR(read.frame.left, page.width() - read.frame.right, 3) << c.page;
        EXPECT_NEAR(read.frame.top, page.height() - read.frame.bottom, 3) << c.page;
    }
}

// Dark pixels met on the way from (x0, y0) to (x1, y1), one step of a pixel at a time.
int DarkOnTheWay(const QImage& image, double x0, double y0, double x1, double y1) {
    // The longer of the two distances sets the number of steps, so no pixel is jumped over along
    // it. Both ends are sampled: from y = 10 to y = 14 there are 4 steps and 5 samples.
    const int steps = static_cast<int>(std::lround(std::max(std::abs(x1 - x0), std::abs(y1 - y0))));
    int dark = 0;
    for (int i = 0; i <= steps; ++i) {
        // When both ends round to the same pixel there are no steps, and this keeps the single
        // sample from dividing by zero.
        const double t = steps == 0 ? 0 : static_cast<double>(i) / steps;
        dark += Dark(image, static_cast<int>(std::lround(x0 + t * (x1 - x0))),
                     static_cast<int>(std::lround(y0 + t * (y1 - y0))));
    }
    return dark;
}

TEST_F(PdfOutput, AnswerBarsStandOutFromTheWalls) {
    // Thickness has to be measured in whole pixels, so the page is drawn finer. With 180 cells in
    // at most 180 mm of an upright A4 page a cell is at most 1 mm, about 16 pixels at 400 dpi
    // against 4 at 100.
    constexpr int kFineDpi = 400;
    for (const int size : {30, 180}) {
        const QString name = QStringLiteral("key%1.pdf").arg(size);
        const RunResult r =
            Make(SizeArgs(size, size) + QStringList{"--seed", "8", "--answer-key", "-o", name});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const std::vector<QImage> pages = RenderPdf(Path(name), kFineDpi);
        ASSERT_EQ(pages.size(), 2u);
        const QImage answer = pages[1].convertToFormat(QImage::Format_RGB32);
        const ProgramState s = Expected(8, size, size);
        const WallReading read = ReadWalls(answer, size, size);
        ASSERT_EQ(read.fault, "") << size;
        const MazeFrame& f = read.frame;

        // Across the bar of every route cell passed west to east, inside the cell's walls;
        // across every wall on the north side of a cell, at its middle.
        double barPixels = 0;
        int bars = 0;
        // The route counts from 1, and both neighbours of step i are read, so the first and last
        // steps are left out.
        for (int i = 2; i <= s.pathLength - 1; ++i) {
            const int row = s.solution.Row(i);
            // A cell counts just when the steps before and after it lie in its own row. There the
            // route goes straight across, and an upright probe crosses the bar at a right angle;
            // at a turn it could run along the bar instead.
            if (s.solution.Row(i - 1) != row || s.solution.Row(i + 1) != row) continue;
            const double x = f.X(s.solution.Column(i) - 0.5);
            // The probe covers the middle of the cell, from 0.3 to 0.7 of its height. Lines of the
            // grid lie at whole numbers, row - 1 above and row below, so the walls stay outside
            // it.
            barPixels += DarkOnTheWay(answer, x, f.Y(row - 0.7), x, f.Y(row - 0.3));
            ++bars;
        }
        double wallPixels = 0;
        int walls = 0;
        Walls w = WallsOf(s);
        // Level b is the line between rows b and b + 1. Starting at 1 and stopping before size
        // leaves out the maze's top and bottom borders.
        for (int b = 1; b < size; ++b)
            for (int c = 1; c <= size; ++c) {
                if (!w.Level(b, c)) continue;
                const double x = f.X(c - 0.5);
                // This probe is centred on the wall's line and reaches 0.3 of a cell to either
                // side, so the whole thickness of the wall falls within it.
                wallPixels += DarkOnTheWay(answer, x, f.Y(b - 0.3), x, f.Y(b + 0.3));
                ++walls;
            }
        // Both counts are divisors below, and a zero would also mean that nothing was measured.
        ASSERT_GT(bars, 0) << size;
        ASSERT_GT(walls, 0) << size;
        const double bar = barPixels / bars;
        const double wall = wallPixels / walls;
        // The means are compared, not single probes, which evens out how lines fall on the pixel
        // grid. Walls of 2 pixels would need bars of more than 2.8.
        EXPECT_GT(bar, 1.4 * wall)
            << size << " x " << size << ": bars " << bar << " px thick, walls " << wall << " px";
    }
}

TEST_F(PdfOutput, TitleStandsCentredRightAboveTheMaze) {
    struct Case {
        const char* page;
        int columns;
        int rows;
    };
    for (const Case& c : {Case{"A4", 30, 30}, Case{"Letter", 60, 60}, Case{"A4", 40, 20}}) {
        // The cases share one file name, so each page is rendered before the next run writes its
        // own.
        const QString name = QStringLiteral("titled.pdf");
        const RunResult r =
            Make(SizeArgs(c.columns, c.rows) +
                 QStringList{"--seed", "4", "--page", c.page, "--title", "Class 3B", "-o", name});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const std::vector<QImage> pages = RenderPdf(Path(name), kRenderDpi);
        ASSERT_EQ(pages.size(), 1u);
        const QImage page = pages.front().convertToFormat(QImage::Format_RGB32);
        const WallReading read = ReadWalls(page, c.columns, c.rows);
        ASSERT_EQ(read.fault, "") << c.page;

        // The ink above the maze: the heading and nothing else.
        const int mazeTop = static_cast<int>(read.frame.top) - 2;
        // These starting values mean that no ink was found: -1 lies before any pixel and the
        // page's width lies after any. Rows are scanned downwards, so the first dark row is the
        // top and the latest one the bottom.
        int inkTop = -1, inkBottom = -1, inkLeft = page.width(), inkRight = -1;
        for (int y = 0; y < mazeTop; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (Dark(page, x, y)) {
                    if (inkTop < 0) inkTop = y;
                    inkBottom = y;
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
        const std::string what = std::string(c.page) + " " + std::to_string(c.columns);
        ASSERT_GE(inkTop, 0) << what << ": no title above the maze";
        // A twip is 1/1440 inch, so a height of 720 twips would be 50 pixels at 100 dpi.
        const double pixelsPerTwip = kRenderDpi / 1440.0;
        const double band = cli::HeadingHeight() * pixelsPerTwip;
        EXPECT_LT(read.frame.top - inkBottom, band) << what << ": the title is far from the maze";
        // 12 point type: capitals and descenders of about a sixth of an inch.
        EXPECT_GT(inkBottom - inkTop, kRenderDpi / 10) << what << ": the title is too small";
        // The middle of the ink is held against the middle of the paper, so the title has to be
        // centred on the page itself.
        EXPECT_NEAR((inkLeft + inkRight) / 2.0, page.width() / 2.0, 3) << what;
    }
}

TEST_F(PdfOutput, LargestMazeReadsBackWhole) {
    const RunResult r = Make(SizeArgs(180, 180) + QStringList{"--seed", "3", "-o", "big.pdf"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // Twice the usual resolution: a cell of at most 1 mm is then about 8 pixels wide instead of 4.
    const std::vector<QImage> pages = RenderPdf(Path("big.pdf"), 200);
    ASSERT_EQ(pages.size(), 1u);
    const ProgramState s = Expected(3, 180, 180);
    ExpectWalls(pages.front(), s, "180 x 180");
    // Joined walls: a page of the largest maze unjoined is about 220 KB.
    EXPECT_LT(QFileInfo(Path("big.pdf")).size(), 100 * 1024);
}

TEST_F(PdfOutput, StandardOutputGetsTheSameDocument) {
    // A dash has no file ending to tell the format by, and standard output gets text by default,
    // so the format has to be named.
    const RunResult r =
        Make(SizeArgs() + QStringList{"--seed", "5", "--format", "pdf", "-o", "-", "--answer-key"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    ASSERT_TRUE(r.out.startsWith("%PDF-"));
    QFile f(Path("piped.pdf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is opened without text mode, so the bytes are stored unchanged. Closing it next
    // flushes them before other programs read the file.
    f.write(r.out);
    f.close();
    EXPECT_EQ(PdfInfo(Path("piped.pdf"), "Pages"), "2");
    const std::vector<QImage> pages = RenderPdf(Path("piped.pdf"), kRenderDpi);
    ASSERT_EQ(pages.size(), 2u);
    ExpectBars(pages[1], Expected(5), true, "piped answer");
}

class SvgOutput : public ProgramTest {};

TEST_F(SvgOutput, RendersToTheWallsAndTheAnswerFileToTheRoute) {
    const RunResult r =
        Make(SizeArgs() + QStringList{"--seed", "12", "--answer-key", "-o", "maze.svg"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // An SVG answer goes to a file of its own, named with "-answer" before the ending. The inner
    // parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(Files(), (QStringList{"maze-answer.svg", "maze.svg"}));
    const ProgramState s = Expected(12);
    const QImage puzzle = RenderSvg(Path("maze.svg"));
    ExpectWalls(puzzle, s, "svg");
    ExpectBars(puzzle, s, false, "svg");
    const QImage answer = RenderSvg(Path("maze-answer.svg"));
    ExpectWalls(answer, s, "answer svg");
    ExpectBars(answer, s, true, "answer svg");
}

TEST_F(SvgOutput, LargestMazeIsAFewThousandLines) {
    const RunResult r = Make(SizeArgs(180, 180) + QStringList{"--seed", "8", "-o", "big.svg"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString svg = QString::fromUtf8(Bytes("big.svg"));
    // Every leg of every wall path: a move starts a path, each line-to adds a leg.
    const qsizetype legs = svg.count(QRegularExpression("L *[0-9-]"));
    // Each move-to begins one path. A number must follow the letter, perhaps after spaces, so that
    // other letters M in the file are not counted.
    const qsizetype starts = svg.count(QRegularExpression("M *[0-9-]"));
    // Joined, the walls of the largest maze are about 16,000 straight runs, linked at their
    // corners into a few thousand paths; drawn one by one they would be 65,000 lines.
    EXPECT_GT(starts, 1000);
    EXPECT_LT(starts, 10000);
    // Walls drawn one by one would give about 65,000 legs and fail here.
    EXPECT_LT(legs, 20000);
    const QImage picture = RenderSvg(Path("big.svg"));
    ASSERT_FALSE(picture.isNull());
    // rsvg-convert draws at 96 dpi: a cell of the largest maze is about 3.7 pixels there, too
    // small to read every wall; at twice the size it reads back whole.
    QTemporaryDir out;
    QProcess p;
    // Zoom 3 draws at 3 * 96 = 288 dpi, which makes a cell of 3.7 pixels about 11 wide.
    p.start("rsvg-convert",
            {"-b", "white", "-z", "3", "-o", out.filePath("big.png"), Path("big.svg")});
    ASSERT_TRUE(p.waitForFinished(120000));
    // If no picture was written, the image is null and ExpectWalls reports it.
    ExpectWalls(QImage(out.filePath("big.png")), Expected(8, 180, 180), "180 x 180 svg");
}

class PictureOutput : public ProgramTest {};

TEST_F(PictureOutput, QtAndImageMagickReadPngAndBmp) {
    for (const char* format : {"png", "bmp"}) {
        const QString name = QStringLiteral("maze.%1").arg(format);
        const RunResult r =
            Make(SizeArgs() + QStringList{"--seed", "21", "--answer-key", "-o", name});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const QString answerName = QStringLiteral("maze-answer.%1").arg(format);
        ASSERT_TRUE(Files().contains(answerName)) << Files().join(' ').toStdString();
        const ProgramState s = Expected(21);
        for (const QString& file : {name, answerName}) {
            QImageReader reader(Path(file));
            EXPECT_EQ(reader.format(), QByteArray(format));
            const QImage picture = reader.read();
            ASSERT_FALSE(picture.isNull()) << file.toStdString();
            const QString magick = Identify(Path(file));
            // The line from Identify begins with the format in capitals and ends with width and
            // height, so a second reader has to agree with Qt on both.
            EXPECT_TRUE(magick.startsWith(QString::fromLatin1(format).toUpper()))
                << magick.toStdString();
            EXPECT_TRUE(magick.endsWith(
                QStringLiteral(" %1 %2").arg(picture.width()).arg(picture.height())))
                << magick.toStdString();
            ExpectWalls(picture, s, file.toStdString());
            ExpectBars(picture, s, file == answerName, file.toStdString());
        }
    }
}

TEST_F(PictureOutput, LargestMazeGetsCellsOfSeveralPixels) {
    const RunResult r = Make(SizeArgs(180, 180) + QStringList{"--seed", "4", "-o", "big.png"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QImage picture(Path("big.png"));
    ExpectWalls(picture, Expected(4, 180, 180), "180 x 180 png");
    const WallReading read = ReadWalls(picture, 180, 180);
    ASSERT_TRUE(read.walls);
    // The frame is measured from pixels, so half a pixel is allowed below the intended cell size.
    EXPECT_GE(read.frame.CellWidth(), cli::kPictureCellPixels - 0.5);
}

TEST_F(PictureOutput, NumberedFilesWithTheirAnswers) {
    const RunResult r = Make(SizeArgs(8, 8) + QStringList{"--count", "12", "--seed", "100",
                                                          "--answer-key", "-o", "m%n.png"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    QStringList expected;
    for (int k = 1; k <= 12; ++k) {
        // The number is padded to two digits because twelve files need two: 7 becomes "07". Each
        // maze adds an answer and a puzzle.
        expected << QStringLiteral("m%1-answer.png").arg(k, 2, 10, QChar('0'))
                 << QStringLiteral("m%1.png").arg(k, 2, 10, QChar('0'));
    }
    expected.sort();
    EXPECT_EQ(Files(), expected);
    // Maze k is the maze of seed 100 + k - 1.
    ExpectWalls(QImage(Path("m07.png")), Expected(106, 8, 8), "m07.png");
    ExpectBars(QImage(Path("m07-answer.png")), Expected(106, 8, 8), true, "m07-answer.png");
}

class TextOutput : public ProgramTest {};

// The closing newline is taken off before splitting, or the list would end in an empty line:
// "a\nb\n" gives two lines. The check is an EXPECT because an ASSERT cannot return from a function
// with a result.
QStringList TextLines(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    EXPECT_TRUE(text.endsWith('\n'));
    text.chop(1);
    return text.split('\n');
}

TEST_F(TextOutput, StandardOutputByDefaultReadsBackAsTheMaze) {
    const RunResult r = Make(SizeArgs() + QStringList{"--seed", "31"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(Files().isEmpty());
    // Below the line that names it.
    const TextMaze m = ParseMazeText(TextLines(r.out).mid(1), kColumns, kRows);
    ASSERT_EQ(m.fault, "");
    EXPECT_TRUE(m.walls == WallsOf(Expected(31)));
}

TEST_F(TextOutput, FileHoldsThePuzzlesThenTheAnswers) {
    const RunResult r =
        Make(SizeArgs() + QStringList{"--seed", "50", "--count", "2", "--answer-key", "--title",
                                      "Home", "-o", "mazes.txt"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    const QStringList lines = TextLines(Bytes("mazes.txt"));
    // Four mazes, each a heading and 2 * rows + 1 lines, a blank line between them.
    const int block = 1 + 2 * kRows + 1;
    // With 12 rows a block is 26 lines, so the file has 4 * 26 + 3 = 107.
    ASSERT_EQ(lines.size(), 4 * block + 3);
    const struct {
        int number;
        bool answer;
    } order[] = {{1, false}, {2, false}, {1, true}, {2, true}};
    for (int i = 0; i < 4; ++i) {
        const int first = i * (block + 1);
        const ProgramState s = Expected(50 + order[i].number - 1);
        EXPECT_EQ(lines[first], cli::TextCaption("Home", order[i].number, kColumns, kRows,
                                                 50 + order[i].number - 1, order[i].answer));
        if (i > 0) {
            EXPECT_EQ(lines[first - 1], "");
        }
        const TextMaze m = ParseMazeText(lines.mid(first + 1, block - 1), kColumns, kRows);
        ASSERT_EQ(m.fault, "") << i;
        EXPECT_TRUE(m.walls == WallsOf(s)) << i;
        // A puzzle must have no marked cell, which the empty set of the same type stands for.
        EXPECT_EQ(m.marked, order[i].answer ? RouteCells(s) : decltype(m.marked){}) << i;
    }
}

class Reproduction : public ProgramTest {};

TEST_F(Reproduction, SameSeedSameBytesOtherSeedOtherMaze) {
    for (const char* format : {"svg", "png"}) {
        // The two runs write under different names, so a file that held its own name would differ
        // as well.
        for (const char* name : {"a", "b"}) {
            const RunResult r =
                Make(SizeArgs() +
                     QStringList{"--seed", "777", "-o", QStringLiteral("%1.%2").arg(name, format)});
            ASSERT_EQ(r.status, 0) << r.err.toStdString();
        }
        const RunResult other = Make(
            SizeArgs() + QStringList{"--seed", "778", "-o", QStringLiteral("c.%1").arg(format)});
        ASSERT_EQ(other.status, 0);
        const QByteArray a = Bytes(QStringLiteral("a.%1").arg(format));
        // Two empty files would be equal, so the comparison means something just when there are
        // bytes.
        ASSERT_FALSE(a.isEmpty());
        EXPECT_EQ(a, Bytes(QStringLiteral("b.%1").arg(format))) << format;
        EXPECT_NE(a, Bytes(QStringLiteral("c.%1").arg(format))) << format;
    }
    // The files of the two seeds could differ in something other than the maze, so the walls are
    // compared as well.
    EXPECT_FALSE(WallsOf(Expected(777)) == WallsOf(Expected(778)));
}

TEST_F(Reproduction, DrawnSeedIsShownAndMakesTheMazeAgain) {
    const RunResult first = Make(SizeArgs());
    ASSERT_EQ(first.status, 0);
    const QStringList said = first.ErrLines();
    ASSERT_EQ(said.size(), 1) << first.err.toStdString();
    // The digits are captured as text and handed back unchanged to --seed below.
    const QRegularExpressionMatch m =
        QRegularExpression("^quirkwall-make: seed ([0-9]+) ").match(said.front());
    ASSERT_TRUE(m.hasMatch()) << said.front().toStdString();
    const RunResult again = Make(SizeArgs() + QStringList{"--seed", m.captured(1)});
    ASSERT_EQ(again.status, 0);
    // The output has to match byte for byte, including the line above the maze.
    EXPECT_EQ(again.out, first.out);
    const RunResult quiet = Make(SizeArgs() + QStringList{"--quiet"});
    EXPECT_TRUE(quiet.err.isEmpty());
    EXPECT_NE(quiet.out, first.out) << "two drawn seeds gave the same maze";
}

}  // namespace
}  // namespace qw::test
