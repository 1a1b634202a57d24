// Worksheet pages of quirkwall-make: several mazes a page, the lines around them, the answer
// line and the marks of the way in and out, read back from the files by the real readers.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "cli/maze_sheet.h"
#include "cli/page_plan.h"
#include "engine/units.h"
#include "render/placement.h"
#include "tests/cli/program_support.h"
#include "tests/support/maze_fixtures.h"

namespace qw::test {
namespace {

// Used both to render the pages and to turn places of the plan into pixels, so the two have to
// stay the same.
constexpr int kDpi = 100;

// The plan of the program's pages, whose cells are square.
cli::PagePlan PlanOf(int columns, int rows, const cli::PageParts& parts) {
    // The maze's extent is its cell size times the number of cells, scaled to page units. The
    // scale is made a double first, so the products are worked out in floating point.
    const cli::CellSize cell = cli::SquareCellSize(columns, rows);
    return cli::PlanPage(QPageSize(QPageSize::A4), double(kPageScale) * cell.width * columns,
                         double(kPageScale) * cell.height * rows, parts);
}

// The parameter is the number of mazes a page. The fixture joins the program runner with the
// parameter, so the same test runs once for each value listed below it.
class Pages : public ProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(Pages, EveryMazeOfASheetStandsInItsPlaceAndItsAnswerInTheSame) {
    const int perPage = GetParam();
    constexpr int kColumns = 11, kRows = 9, kSeed = 40;
    // One maze more than a page holds, so there is a second sheet with a single maze on it. With 4
    // a page, mazes 1 to 4 fill the first sheet and maze 5 opens the second.
    const int count = perPage + 1;
    const RunResult r =
        Make({"--size", "11x9", "--seed", QString::number(kSeed), "--count", QString::number(count),
              "--per-page", QString::number(perPage), "--answer-key", "--name-line", "--title",
              "Class 4B", "--instructions", "Find the way out.", "-o", "sheet.pdf"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // As count is perPage + 1, this comes to 2, and the file has 4 pages: two sheets of puzzles,
    // then two of answers.
    const int sheets = count > perPage ? 2 : 1;
    ASSERT_EQ(PdfInfo(Path("sheet.pdf"), "Pages"), QString::number(2 * sheets));
    const std::vector<QImage> pages = RenderPdf(Path("sheet.pdf"), kDpi);
    ASSERT_EQ(static_cast<int>(pages.size()), 2 * sheets);
    // The plan is made for the same parts as the run asks for: a title, a name line and
    // instructions. The mazes are then looked for where this plan puts them.
    const cli::PagePlan plan = PlanOf(kColumns, kRows, {perPage, true, true, true});
    ASSERT_EQ(static_cast<int>(plan.places.size()), perPage);
    EXPECT_EQ(pages[0].width() > pages[0].height(),
              plan.layout.orientation() == QPageLayout::Landscape);

    for (int k = 1; k <= count; ++k) {
        const ProgramState s = SeededMaze(kColumns, kRows, kSeed + k - 1);
        // Mazes fill a sheet before the next begins. With 4 a page, maze 5 gives sheet (5 - 1) / 4
        // = 1 and place (5 - 1) % 4 = 0.
        const int sheet = (k - 1) / perPage;
        const QRectF place = plan.places[static_cast<std::size_t>((k - 1) % perPage)];
        for (bool answer : {false, true}) {
            const std::string what = "maze " + std::to_string(k) + (answer ? " answer" : "");
            // Answers begin after the last puzzle sheet, so an answer is found sheets pages later
            // in the same place: maze 5 of the example is on page index 1 and its answer on 3.
            // Cutting out the place leaves ReadWalls a single maze to find.
            const QImage part = PlaceOnPage(
                pages[static_cast<std::size_t>(sheet + (answer ? sheets : 0))], place, kDpi);
            const WallReading read = ReadWalls(part, kColumns, kRows);
            ASSERT_EQ(read.fault, "") << what;
            EXPECT_TRUE(*read.walls == WallsOf(s)) << what;
            // The puzzle is compared with an empty map, so bars that slipped onto it would fail
            // here.
            EXPECT_TRUE(ReadBars(part, read.frame) ==
                        (answer ? RouteBars(s) : BarMap(kColumns * kRows, 0)))
                << what;
        }
    }

    const QStringList texts = PdfPageTexts(Path("sheet.pdf"));
    ASSERT_EQ(static_cast<int>(texts.size()), 2 * sheets);
    for (int p = 0; p < 2 * sheets; ++p) {
        const QString& text = texts[p];
        const bool answer = p >= sheets;
        EXPECT_TRUE(text.contains("Class 4B")) << p;
        EXPECT_TRUE(text.contains("Find the way out.")) << p;
        // The pupil's lines belong on the puzzle sheets; an answer sheet must not carry the pair.
        EXPECT_EQ(text.contains("Name:") && text.contains("Date:"), !answer) << p;
        // Page p shows sheet p % sheets, whether puzzle or answer. With 4 a page the first sheet
        // has seeds 40 to 43 and reads "seeds 40–43"; on the second, first is 44 and last is
        // min(44, 47) = 44, so it reads "seed 44".
        const int first = kSeed + (p % sheets) * perPage;
        const int last = std::min(kSeed + count - 1, first + perPage - 1);
        const QString seeds = first == last
                                  ? QStringLiteral("seed %1").arg(first)
                                  : QStringLiteral("seeds %1\u2013%2").arg(first).arg(last);
        EXPECT_TRUE(text.contains(seeds)) << p << ": " << text.toStdString();
        // The last sheet may be partly filled: with 4 a page it holds min(4, 5 - 4) = 1 maze.
        const int onPage = std::min(perPage, count - (p % sheets) * perPage);
        // Each maze has its own pair of words, so their number also tells how many mazes were
        // labelled on the page.
        EXPECT_EQ(text.count("Start"), onPage) << p;
        EXPECT_EQ(text.count("Finish"), onPage) << p;
        // The number of the first maze on the sheet: 1 on the first, and 5 on the second with 4 a
        // page. An answer sheet must add the word after it.
        const int number = (p % sheets) * perPage + 1;
        EXPECT_TRUE(text.contains(answer ? QStringLiteral("Maze %1, answer").arg(number)
                                         : QStringLiteral("Maze %1").arg(number)))
            << p;
    }
}

// Without this line the parameterised test would have no values to run with. A count of 3 is not
// in the list, and the program refuses it, as AnswerLine checks.
INSTANTIATE_TEST_SUITE_P(PerPage, Pages, ::testing::Values(1, 2, 4, 6, 9));

// The words pdftotext finds on each page of a PDF, with their boxes in points.
struct PdfWord {
    QString text;
    QRectF box;
};
// The size is kept with the words because distances from the right and bottom edges are measured
// from it.
struct WordsOfPage {
    QSizeF size;
    std::vector<PdfWord> words;
};
std::vector<WordsOfPage> PdfWords(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    std::vector<WordsOfPage> pages;
    // A program that is missing, fails or takes over a minute gives an empty list, which the
    // callers catch by checking the number of pages.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return pages;
    // One pattern matches either tag, so pages and words come out in the order they stand in.
    // Groups 1 and 2 are filled by a page, 3 to 7 by a word. Being static, it is compiled once.
    static const QRegularExpression item(
        "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.]+)\" "
        "yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (auto it = item.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Group 1 is empty when the word half of the pattern matched, which tells the two apart.
        if (!m.captured(1).isEmpty()) {
            pages.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}});
        } else if (!pages.empty()) {
            // A word belongs to the page opened last. Its box is built from two corners, because
            // pdftotext gives the smallest and largest coordinates and not a width and height.
            pages.back().words.push_back(
                {m.captured(7),
                 QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                        QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()))});
        }
    }
    return pages;
}

TEST_F(ProgramTest, TheSeedStandsSmallInTheBottomRightCornerOfEveryPage) {
    // Millimetres to points, the unit of the word boxes: a margin of 15 mm would be 42.5 points.
    constexpr double kMarginPoints = cli::kPageMarginMm / 25.4 * 72;
    const QStringList shapes[] = {{"--size", "11x9"},
                                  {"--shape", "hex", "--size", "8x6"},
                                  {"--shape", "triangle", "--size", "12x5"},
                                  {"--shape", "circle", "--size", "5"}};
    for (const QStringList& shape : shapes)
        for (const char* perPage : {"1", "4"}) {
            const std::string what = shape.join(' ').toStdString() + ", " + perPage + " a page";
            const RunResult r = Make(shape + QStringList{"--seed", "40", "--count", "5",
                                                         "--answer-key", "--per-page", perPage,
                                                         "--title", "Class 4B", "-o", "s.pdf"});
            ASSERT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
            const std::vector<WordsOfPage> pages = PdfWords(Path("s.pdf"));
            // Five mazes need five sheets at one a page and two at four a page, and the answers
            // double that to 10 and 4.
            ASSERT_EQ(pages.size(), QString(perPage) == "1" ? 10u : 4u) << what;
            for (std::size_t n = 0; n < pages.size(); ++n) {
                const WordsOfPage& page = pages[n];
                // The seed: the last word "seed" or "seeds" of the page and the number after it.
                std::size_t at = page.words.size();
                // Later matches replace earlier ones, so the last is kept. Stopping one word early
                // makes sure that a word follows it. With no match, at stays equal to the number
                // of words and the assertion below fails.
                for (std::size_t i = 0; i + 1 < page.words.size(); ++i)
                    if (page.words[i].text.startsWith("seed")) at = i;
                ASSERT_LT(at, page.words.size()) << what << " page " << n << ": no seed";
                // The word and its number are joined into one box, so the position of the whole
                // note is checked.
                const QRectF seed = page.words[at].box.united(page.words[at + 1].box);
                // Coordinates grow downwards, so this says that the note lies wholly below the
                // bottom margin line, in the margin itself.
                EXPECT_GE(seed.top(), page.size.height() - kMarginPoints) << what << " page " << n;
                // Its right end is lined up with the right margin line to within 2 points.
                EXPECT_NEAR(seed.right(), page.size.width() - kMarginPoints, 2)
                    << what << " page " << n;
                // But for a round maze's Finish, whose type is fitted to its centre disc.
                const auto fitted = [&](const QString& word) {
                    return shape.contains("circle") && word == "Finish";
                };
                for (std::size_t i = 0; i < page.words.size(); ++i) {
                    // The seed's own two words are passed over, as no box is smaller than itself.
                    if (i == at || i == at + 1 || fitted(page.words[i].text)) continue;
                    EXPECT_LT(seed.height(), page.words[i].box.height())
                        << what << " page " << n << ": the seed not smaller than "
                        << page.words[i].text.toStdString();
                }
            }
        }
}

TEST(PagePlan, TurnsThePaperAndSetsOutThePlacesToDrawTheMazesLargest) {
    // Two wide mazes stand one above the other on a page turned across; two tall ones side by
    // side on an upright page.
    const cli::PagePlan wide = cli::PlanPage(QPageSize(QPageSize::A4), 3000, 1000, {2});
    // Leaving margins aside, a maze three times as wide as high can be 297 mm wide and 99 high on
    // A4 turned across, and two of them take 198 of its 210 mm. On an upright page they could be
    // at most 210 mm wide.
    EXPECT_EQ(wide.layout.orientation(), QPageLayout::Landscape);
    ASSERT_EQ(wide.places.size(), 2u);
    EXPECT_LT(wide.places[0].bottom(), wide.places[1].top());
    // The same case turned on its side, which has to turn both the paper and the arrangement.
    const cli::PagePlan tall = cli::PlanPage(QPageSize(QPageSize::A4), 1000, 3000, {2});
    EXPECT_EQ(tall.layout.orientation(), QPageLayout::Portrait);
    EXPECT_LT(tall.places[0].right(), tall.places[1].left());
    // Six square mazes: two across and three down on an upright page.
    const cli::PagePlan six = cli::PlanPage(QPageSize(QPageSize::A4), 1000, 1000, {6});
    ASSERT_EQ(six.places.size(), 6u);
    // Every pair is compared once, 15 in all. Where the places stand is left open here; they just
    // may not overlap.
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = i + 1; j < 6; ++j)
            EXPECT_FALSE(six.places[i].intersects(six.places[j])) << i << " " << j;
}

class AnswerLine : public ProgramTest {};

// Strong red with little green or blue. The paler pixels where a line's edge blends with white,
// such as 255, 128, 128, do not count, and neither do black and grey.
bool Reddish(QRgb c) { return qRed(c) > 150 && qGreen(c) < 100 && qBlue(c) < 100; }

TEST_F(AnswerLine, RunsThroughTheRouteCellsOnlyInItsColourAndLeavesTheWalls) {
    constexpr int kColumns = 16, kRows = 12, kSeed = 12;
    const ProgramState s = SeededMaze(kColumns, kRows, kSeed);
    // The cells are kept as column and row pairs, the same order in which they are looked up
    // below.
    const std::set<std::pair<int, int>> route = RouteCells(s);
    // No colour is given for the PDF, so its line also shows that the default is a red. The PNG
    // run names its colour.
    const RunResult r = Make({"--size", "16x12", "--seed", QString::number(kSeed), "--answer-key",
                              "--answer-style", "line", "-o", "line.pdf"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const RunResult png =
        Make({"--size", "16x12", "--seed", QString::number(kSeed), "--answer-key", "--answer-style",
              "line", "--answer-colour", "#ff0000", "-o", "line.png"});
    ASSERT_EQ(png.status, 0) << png.err.toStdString();
    const std::vector<QImage> pages = RenderPdf(Path("line.pdf"), kDpi);
    ASSERT_EQ(pages.size(), 2u);
    // The first element is written with its full type so that the picture and its name form a
    // pair; the second then follows from it. Both formats go through the same checks.
    for (const auto& [what, picture] : {std::pair<std::string, QImage>{"pdf", pages[1]},
                                        {"png", QImage(Path("line-answer.png"))}}) {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        const WallReading read = ReadWalls(image, kColumns, kRows);
        ASSERT_EQ(read.fault, "") << what;
        EXPECT_TRUE(*read.walls == WallsOf(s)) << what;
        for (int row = 1; row <= kRows; ++row)
            for (int column = 1; column <= kColumns; ++column) {
                // The middle pixel of the cell, where the line must pass on the route and where a
                // wall does not reach.
                const QRgb centre = image.pixel(static_cast<int>(read.frame.X(column - 0.5)),
                                                static_cast<int>(read.frame.Y(row - 0.5)));
                // Comparing two truth values checks both directions at once: a route cell without
                // the line fails, and so does a line in a cell off the route.
                EXPECT_EQ(Reddish(centre), route.count({column, row}) == 1)
                    << what << " cell " << column << "," << row;
            }
    }
    // The puzzle page has no line.
    const QImage puzzle = pages[0].convertToFormat(QImage::Format_RGB32);
    // Every second pixel in both directions is enough, since a line two or more pixels thick
    // cannot slip between them.
    for (int y = 0; y < puzzle.height(); y += 2)
        for (int x = 0; x < puzzle.width(); x += 2) ASSERT_FALSE(Reddish(puzzle.pixel(x, y)));
    // An unknown style, an unknown colour and an unsupported number of mazes a page all have to
    // end with status 2.
    const RunResult bad = Make({"--answer-style", "dots"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(Make({"--answer-colour", "nocolour"}).status, 2);
    EXPECT_EQ(Make({"--per-page", "3"}).status, 2);
}

// Where the answer line of `image` touches black ink: the ink reached from its coloured pixels
// through pixels that are not white, a wall's or a mark's black among them; empty where it
// touches none, a fault where there is no line.
std::string LineTouchesInk(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    // Red has to exceed both other channels by more than 60, which takes in the paler edge of the
    // line: 255, 180, 180 has a lead of 75. Grey and black have none.
    const auto colour = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return qRed(c) - std::max(qGreen(c), qBlue(c)) > 60;
    };
    // Pixels the search may cross: at least one channel is below 192. The grey between a line and
    // a wall that touch belongs to it, while near white such as 255, 200, 200 stops the search.
    const auto ink = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return std::min({qRed(c), qGreen(c), qBlue(c)}) < 192;
    };
    // Dark in all channels and not coloured. The test for colour comes first so that a dark red
    // pixel such as 120, 30, 30 still counts as line.
    const auto black = [&](int x, int y) {
        const QRgb c = image.pixel(x, y);
        return !colour(x, y) && std::max({qRed(c), qGreen(c), qBlue(c)}) < 128;
    };
    // One flag a pixel, stored row after row. The width of the product is size_t, so a large
    // picture cannot overflow an int.
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::pair<int, int>> todo;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (colour(x, y)) {
                // The search starts from all coloured pixels together, so a line in several pieces
                // is followed from each of them.
                seen[static_cast<std::size_t>(y) * w + x] = 1;
                todo.push_back({x, y});
            }
    if (todo.empty()) return "no answer line";
    while (!todo.empty()) {
        // The pair is copied, not referred to, because the next line removes the element it came
        // from.
        const auto [x, y] = todo.back();
        todo.pop_back();
        // Black is looked for when a pixel is taken up, so the first one reached ends the search
        // and its position goes into the message.
        if (black(x, y))
            return "the line touches black ink at " + std::to_string(x) + "," + std::to_string(y);
        // All eight neighbours are tried, so ink that meets at a corner counts as touching. The
        // pixel itself is passed over because its flag is already set.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                char& s = seen[static_cast<std::size_t>(ny) * w + nx];
                if (s || !ink(nx, ny)) continue;
                // The flag is set when a pixel is added and not when it is taken up, so none
                // enters the list twice and the loop must end.
                s = 1;
                todo.push_back({nx, ny});
            }
    }
    return "";
}

// The answer line may not run into the arrows or walls at the openings, so every shape is drawn in
// every format and the answer picture is searched for contact.
TEST_F(AnswerLine, StopsAtTheOpeningsClearOfTheMarksOfEveryShapeAndFormat) {
    // Small mazes, whose cells and so whose line are wide beside the marks' fixed gap.
    struct Case {
        const char* shape;
        const char* size;
    };
    constexpr Case kCases[] = {
        {"rect", "6x6"}, {"hex", "3x3"}, {"triangle", "4x2"}, {"circle", "2"}};
    // SVG has no pixels of its own, so this sets the size it is rendered at; cells of such small
    // mazes then measure many pixels.
    constexpr int kSvgPixels = 1200;
    for (const Case& c : kCases)
        for (const char* format : {"pdf", "svg", "png"}) {
            const std::string what = std::string(c.shape) + " " + format;
            const RunResult r =
                Make({"--shape", c.shape, "--size", c.size, "--seed", "1", "--answer-key",
                      "--answer-style", "line", "-o", QStringLiteral("m.%1").arg(format)});
            ASSERT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
            QImage answer;
            // A PDF holds the answer as its second page, while the two picture formats put it in a
            // file of its own.
            if (QString(format) == "pdf") {
                const std::vector<QImage> pages = RenderPdf(Path("m.pdf"), kDpi);
                ASSERT_EQ(pages.size(), 2u) << what;
                answer = pages[1];
            } else if (QString(format) == "svg") {
                answer = RenderSvg(Path("m-answer.svg"), kSvgPixels);
            } else {
                answer = QImage(Path("m-answer.png"));
            }
            // A file that could not be read is reported here, before the search is asked about an
            // empty picture.
            ASSERT_FALSE(answer.isNull()) << what;
            EXPECT_EQ(LineTouchesInk(answer), "") << what;
        }
}

TEST_F(ProgramTest, ArrowsPointIntoTheEntranceAndOutOfTheExit) {
    constexpr int kColumns = 14, kRows = 10;
    // The arrows are a quarter of an inch long, a twenty-fourth of an inch from the border.
    constexpr double kArrowInches = 0.25, kGapInches = 1.0 / 24;
    // Two seeds, so that the openings are looked for in more than one maze.
    for (int seed : {5, 6}) {
        const ProgramState s = SeededMaze(kColumns, kRows, seed);
        const QString name = QStringLiteral("m%1.pdf").arg(seed);
        ASSERT_EQ(Make({"--size", "14x10", "--seed", QString::number(seed), "-o", name}).status, 0);
        const std::vector<QImage> pages = RenderPdf(Path(name), kDpi);
        ASSERT_EQ(pages.size(), 1u);
        const QImage page = pages[0].convertToFormat(QImage::Format_RGB32);
        const WallReading read = ReadWalls(page, kColumns, kRows);
        ASSERT_EQ(read.fault, "");
        const MazeFrame& f = read.frame;
        // At 100 dpi the arrow is 25 pixels long and the gap 100 / 24 = 4 after cutting off the
        // fraction.
        const int arrow = static_cast<int>(kArrowInches * kDpi);
        const int gap = static_cast<int>(kGapInches * kDpi);
        // Every row is examined, not just those with an opening, so an arrow beside a closed
        // border fails too.
        for (int row = 1; row <= kRows; ++row) {
            const int y = static_cast<int>(std::lround(f.Y(row - 0.5)));
            // The stretch begins 4 + 25 + 3 = 32 pixels left of the border, a little before the
            // arrow, and ends 2 pixels short of it so that the border's own black is not taken for
            // the arrow. The right side mirrors it.
            const LevelArrow left = ReadLevelArrow(
                page, y, static_cast<int>(f.left) - gap - arrow - 3, static_cast<int>(f.left) - 2);
            const LevelArrow right = ReadLevelArrow(page, y, static_cast<int>(f.right) + 2,
                                                    static_cast<int>(f.right) + gap + arrow + 3);
            // Three pixels are allowed for the blurred ends, so 22 dark pixels in a row count as
            // an arrow. The equality demands one in the entrance row and none in the others.
            EXPECT_EQ(left.Length() >= arrow - 3, row == s.entranceRow)
                << "seed " << seed << " row " << row;
            EXPECT_EQ(right.Length() >= arrow - 3, row == s.exitRow)
                << "seed " << seed << " row " << row;
            // Both arrows point right: on the left that leads into the maze, on the right out of
            // it.
            if (row == s.entranceRow) {
                EXPECT_TRUE(left.PointsRight()) << "seed " << seed;
            }
            if (row == s.exitRow) {
                EXPECT_TRUE(right.PointsRight()) << "seed " << seed;
            }
        }
        const QStringList text = PdfPageTexts(Path(name));
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text[0].count("Start"), 1);
        EXPECT_EQ(text[0].count("Finish"), 1);
    }
}

TEST_F(ProgramTest, LongWordsOfTheMarksKeepToTheRoomBesideTheirPlaces) {
    // Italian's "Partenza" and French's "Arrivée" at the marks' full type are wider than the
    // room beside a place, where a maze fills its place's width.
    struct Case {
        const char* language;
        int columns;
        int rows;
        int perPage;
        QStringList words;
    };
    const Case cases[] = {{"it", 14, 9, 1, {"Partenza", "Arrivo"}},
                          {"fr", 10, 11, 2, {"Départ", "Arrivée"}}};
    // Places are given in twips and words in points. With 1440 twips and 72 points to the inch, a
    // twip is 0.05 point.
    constexpr double kPointsPerTwip = 72.0 / kTwipsPerInch;
    const double margin = cli::kPageMarginMm / 25.4 * 72;
    for (const Case& c : cases) {
        // As many mazes as a page holds, so the run fills exactly one page.
        const QString perPage = QString::number(c.perPage);
        const RunResult r =
            Make({"--language", c.language, "--size", cli::SizeName(c.columns, c.rows), "--seed",
                  "3", "--count", perPage, "--per-page", perPage, "-o", "m.pdf"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        // This run has no title, name line or instructions, so the plan is made without them.
        const cli::PagePlan plan = PlanOf(c.columns, c.rows, {c.perPage, false, false, false});
        // The French case is about words in the narrow space between two mazes, which exists just
        // when the places stand side by side.
        if (c.perPage == 2) {
            ASSERT_LT(plan.places[0].right(), plan.places[1].left()) << "not side by side";
        }
        const std::vector<WordsOfPage> pages = PdfWords(Path("m.pdf"));
        ASSERT_EQ(pages.size(), 1u) << c.language;
        int found = 0;
        for (const PdfWord& word : pages[0].words) {
            // Other words of the page, such as those of the seed, are not held to this room.
            if (!c.words.contains(word.text)) continue;
            ++found;
            bool inRoom = false;
            for (const QRectF& place : plan.places) {
                // Places count from the corner inside the margins, so the margin is added to reach
                // page coordinates. The first two adjustments are negative and the last two
                // positive, which widens the box by the marks' room on all four sides.
                const QRectF room =
                    QRectF(margin + place.left() * kPointsPerTwip,
                           margin + place.top() * kPointsPerTwip, place.width() * kPointsPerTwip,
                           place.height() * kPointsPerTwip)
                        .adjusted(-cli::kMarkRoomTwips * kPointsPerTwip,
                                  -cli::kMarkRoomTwips * kPointsPerTwip,
                                  cli::kMarkRoomTwips * kPointsPerTwip,
                                  cli::kMarkRoomTwips * kPointsPerTwip);
                // The word may lie in the room of any place, but its whole box has to fit into
                // that one.
                inRoom = inRoom || room.contains(word.box);
            }
            EXPECT_TRUE(inRoom) << c.language << ": " << word.text.toStdString()
                                << " beyond the room beside its place";
        }
        // Each maze needs both its words. A word that was missing would never reach the check in
        // the loop, so the number found is checked as well.
        EXPECT_EQ(found, 2 * c.perPage) << c.language;
    }
}

// A picture file as ImageMagick reads it, handed over as a PNG of RGB.
QImage ReadWithMagick(const QString& file, const QString& png) {
    // The prefix makes ImageMagick write 24-bit colour whatever the source holds, so pictures of
    // one bit a pixel and of colours are read alike afterwards.
    const RunResult r = RunProgram("convert", {file, "PNG24:" + png});
    // A failed conversion gives a null image, which the caller asserts against; this also keeps an
    // older file of the same name from being read in its place.
    return r.status == 0 ? QImage(png) : QImage();
}

TEST_F(ProgramTest, PicturesMarkTheWayInAndOutBesideAnUntouchedMaze) {
    struct Case {
        const char* what;
        int columns;
        int rows;
        int seed;
        QStringList options;
        QString start;
        QString finish;
    };
    const Case cases[] = {
        {"small", 12, 9, 5, {}, "Start", "Finish"},
        {"heading and bars", 12, 9, 5, {"--title", "Class 4B", "--answer-key"}, "Start", "Finish"},
        {"line", 30, 20, 7, {"--answer-key", "--answer-style", "line"}, "Start", "Finish"},
        // Its exit is in the bottom row: the word under the arrow reaches below the maze.
        {"large with heading", 180, 180, 4, {"--title", "T", "--answer-key"}, "Start", "Finish"},
        {"longer words", 12, 9, 6, {"--language", "it"}, "Partenza", "Arrivo"},
    };
    for (const Case& c : cases)
        for (const char* format : {"png", "bmp"}) {
            const std::string what = std::string(c.what) + " " + format;
            const ProgramState s = SeededMaze(c.columns, c.rows, c.seed);
            const QString name = QStringLiteral("m.%1").arg(format);
            const RunResult r = Make(QStringList{"--size", cli::SizeName(c.columns, c.rows),
                                                 "--seed", QString::number(c.seed), "-o", name} +
                                     c.options);
            ASSERT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
            // The answer file is looked for just when the options asked for one; otherwise the
            // inner loop runs once, for the puzzle.
            const bool answers = c.options.contains("--answer-key");
            for (bool answer : answers ? std::vector{false, true} : std::vector{false}) {
                const QString file = answer ? QStringLiteral("m-answer.%1").arg(format) : name;
                const std::string shown = what + (answer ? " answer" : "");
                const QImage picture = ReadWithMagick(Path(file), Path("read.png"));
                ASSERT_FALSE(picture.isNull()) << shown;
                // Still a perfect maze, the answer exactly its route.
                const WallReading read = ReadWalls(picture, c.columns, c.rows);
                ASSERT_EQ(read.fault, "") << shown;
                // Asked of the walls read from the picture, and not of the reference, so the drawn
                // maze is shown to be perfect by itself.
                EXPECT_EQ(PerfectWallsFault(*read.walls), "") << shown;
                EXPECT_TRUE(*read.walls == WallsOf(s)) << shown;
                // The route is also found from the walls that were read, so the answer is held
                // against the maze as it appears in the picture.
                const auto route = RouteOfWalls(*read.walls);
                const MazeFrame& f = read.frame;
                if (answer && c.options.contains("line")) {
                    // A thin smoothed line: red within a pixel of each route cell's middle.
                    const std::set<std::pair<int, int>> cells(route.begin(), route.end());
                    for (int row = 1; row <= c.rows; ++row)
                        for (int column = 1; column <= c.columns; ++column) {
                            const int x = static_cast<int>(std::lround(f.X(column - 0.5)));
                            const int y = static_cast<int>(std::lround(f.Y(row - 0.5)));
                            bool red = false;
                            // Counting d from 0 to 8 visits the 3 by 3 pixels around the middle: d
                            // = 5 gives the offsets 5 % 3 - 1 = 1 and 5 / 3 - 1 = 0. One red pixel
                            // is enough.
                            for (int d = 0; d < 9; ++d)
                                red = red || Reddish(picture.pixel(x + d % 3 - 1, y + d / 3 - 1));
                            EXPECT_EQ(red, cells.count({column, row}) == 1)
                                << shown << " cell " << column << "," << row;
                        }
                } else {
                    const BarMap bars = ReadBars(picture, f);
                    EXPECT_TRUE(bars == (answer ? RouteBarsOf(route, c.columns, c.rows)
                                                : BarMap(bars.size(), 0)))
                        << shown;
                }
                // The arrows are a quarter of an inch long at the picture's resolution, a
                // twenty-fourth of an inch from the border, both pointing right.
                const double dpi = QImage(Path(file)).dotsPerMeterX() * 0.0254;
                const int arrow = static_cast<int>(std::lround(dpi / 4));
                const int gap = static_cast<int>(std::lround(dpi / 24));
                LevelArrow in, out;
                for (int row = 1; row <= c.rows; ++row) {
                    const int y = static_cast<int>(std::lround(f.Y(row - 0.5)));
                    const LevelArrow left =
                        ReadLevelArrow(picture, y, static_cast<int>(f.left) - gap - arrow - 3,
                                       static_cast<int>(f.left) - 2);
                    const LevelArrow right =
                        ReadLevelArrow(picture, y, static_cast<int>(f.right) + 2,
                                       static_cast<int>(f.right) + gap + arrow + 3);
                    // Just one pixel is allowed here, against three for the rendered PDF pages.
                    EXPECT_EQ(left.Length() >= arrow - 1, row == s.entranceRow)
                        << shown << " row " << row;
                    EXPECT_EQ(right.Length() >= arrow - 1, row == s.exitRow)
                        << shown << " row " << row;
                    // The arrows of the two openings are kept for the checks after the loop.
                    if (row == s.entranceRow) in = left;
                    if (row == s.exitRow) out = right;
                }
                EXPECT_TRUE(in.PointsRight()) << shown;
                EXPECT_TRUE(out.PointsRight()) << shown;
                // The left arrow's tip lies the gap before the border; the right arrow's tail lies
                // the same distance beyond the other border.
                EXPECT_NEAR(in.last, f.left - gap, 2) << shown;
                EXPECT_NEAR(out.first, f.right + gap, 2) << shown;
                // The words under them, whole in the picture and read as it was written, one
                // bit a pixel but for the coloured line's.
                const QRect image = picture.rect();
                // How far below the arrow the word's box starts, so that the arrowhead stays out
                // of the box; one pixel is added for rounding.
                const int head = static_cast<int>(std::lround(kArrowHeadSpread * arrow)) + 1;
                // The box reaches from the picture's left edge to 2 pixels before the border, so
                // the border is not read as a letter. The other box runs from beyond the right
                // border to the picture's right edge.
                const QRect underIn(QPoint(0, in.bottom + head),
                                    QPoint(static_cast<int>(f.left) - 2, in.bottom + arrow));
                const QRect underOut(QPoint(static_cast<int>(f.right) + 2, out.bottom + head),
                                     QPoint(image.right(), out.bottom + arrow));
                // QImage::copy fills whatever lies outside the picture with blank pixels, so a box
                // that stuck out would not be noticed later.
                ASSERT_TRUE(image.contains(underIn) && image.contains(underOut)) << shown;
                // Type an eighth of an inch high, enlarged to about fifty pixels.
                const int times = std::max(1, static_cast<int>(std::lround(384 / dpi)));
                EXPECT_EQ(ReadWords(picture.copy(underIn), times, Path("word.png")).toStdString(),
                          c.start.toStdString())
                    << shown;
                EXPECT_EQ(ReadWords(picture.copy(underOut), times, Path("word.png")).toStdString(),
                          c.finish.toStdString())
                    << shown;
                // Nothing cut off at the picture's edges.
                int edge = 0;
                // Corners are counted twice, which does no harm because the sum has to be zero.
                for (int x = 0; x < picture.width(); ++x)
                    edge += Dark(picture, x, 0) + Dark(picture, x, picture.height() - 1);
                for (int y = 0; y < picture.height(); ++y)
                    edge += Dark(picture, 0, y) + Dark(picture, picture.width() - 1, y);
                EXPECT_EQ(edge, 0) << shown;
            }
        }
}

TEST_F(ProgramTest, TextMarksTheWayInAndOutWithArrows) {
    const ProgramState s = SeededMaze(9, 7, 3);
    const RunResult r = Make({"--size", "9x7", "--seed", "3"});
    ASSERT_EQ(r.status, 0);
    // Below the line that names the maze.
    const QStringList lines = QString::fromUtf8(r.out).split('\n').mid(1);
    for (int row = 1; row <= 7; ++row) {
        const QString& line = lines[2 * row - 1];
        // U+2192 is the arrow pointing right. It stands first in the entrance row and last in the
        // exit row, and must not stand there in other rows.
        EXPECT_EQ(line.front() == QChar(0x2192), row == s.entranceRow) << row;
        EXPECT_EQ(line.back() == QChar(0x2192), row == s.exitRow) << row;
    }
}

// Needs no files, so it runs the program directly without the fixture that the other program tests
// use.
TEST(Help, ListsEveryOptionWithItsDefault) {
    const RunResult help = RunProgram(MakeProgram(), {"--help"});
    ASSERT_EQ(help.status, 0);
    // An option's entry: its line and the lines of its description that follow.
    QStringList entries;
    for (const QString& line : QString::fromUtf8(help.out).split('\n')) {
        // Two spaces and a dash open an entry, and deeper lines are joined to it, since the
        // default may stand on a later line. What comes before the first option is dropped.
        if (line.startsWith("  -"))
            entries << line;
        else if (!entries.isEmpty() && line.startsWith("    "))
            entries.back() += ' ' + line.trimmed();
    }
    // The loop below would pass over an empty list without a failure, so enough entries must have
    // been found first.
    ASSERT_GE(entries.size(), 20);
    // These three options are excused from naming a default. The word boundary keeps longer names
    // that begin the same way from being excused too.
    const QRegularExpression ending("--(help|version|list-kinds)\\b");
    for (const QString& entry : entries) {
        if (ending.match(entry).hasMatch()) continue;
        EXPECT_TRUE(entry.contains("default")) << entry.toStdString();
    }
}

}  // namespace
}  // namespace qw::test
