// Every maze kind of quirkwall-make, run as the user runs it and read back from its files.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/maze_kinds.h"
#include "tests/cli/program_support.h"

namespace qw::test {
namespace {

// The tests over all kinds build every maze on this grid of 14 by 9 and read its walls back from
// text, SVG, PNG and PDF. The two sides differ, so exchanged columns and rows cannot pass unseen.
// In text a maze of 9 rows takes 2 * 9 + 1 = 19 lines, and the line arithmetic below rests on
// that.
constexpr int kColumns = 14;
constexpr int kRows = 9;

// The seed and the size are fixed here, so two calls with the same kind and seed ask for the same
// maze whatever output options a test appends.
QStringList KindArgs(const char* kind, int seed) {
    return {"--kind", kind,
            "--size", QStringLiteral("%1x%2").arg(kColumns).arg(kRows),
            "--seed", QString::number(seed)};
}

// Output that ends in a newline splits into one empty piece too many, which is dropped here so
// that the size of the list is the number of lines. Empty output gives an empty list.
QStringList TextLines(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split('\n');
    lines.removeLast();
    return lines;
}

class MazeKinds : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

// The text of the puzzle is the reference: its walls are proved perfect first, then the route
// worked out from them is what the text answer and the pictures of each format must show.
TEST_P(MazeKinds, EveryFormatHoldsTheSamePerfectMazeWithItsRoute) {
    const char* kind = GetParam();
    for (int seed : {3, 4}) {
        const std::string what = std::string(kind) + " seed " + std::to_string(seed);
        const RunResult text = Make(KindArgs(kind, seed) + QStringList{"--answer-key"});
        ASSERT_EQ(text.status, 0) << text.err.toStdString();
        // With 9 rows there are 2 * 20 + 1 = 41 lines: heading 0, puzzle 1 to 19, blank 20, the
        // answer's heading 21 and its maze from 22, which is 2 * kRows + 4.
        QStringList lines = TextLines(text.out);
        // Each maze below the line that names it, a blank line between the two.
        ASSERT_EQ(lines.size(), 2 * (1 + 2 * kRows + 1) + 1) << what;
        const TextMaze puzzle = ParseMazeText(lines.mid(1, 2 * kRows + 1), kColumns, kRows);
        const TextMaze answer = ParseMazeText(lines.mid(2 * kRows + 4), kColumns, kRows);
        ASSERT_EQ(puzzle.fault, "") << what;
        ASSERT_EQ(answer.fault, "") << what;
        ASSERT_EQ(PerfectWallsFault(puzzle.walls), "") << what;
        EXPECT_TRUE(answer.walls == puzzle.walls) << what;
        // The route is found from the puzzle's walls, not taken from the answer, so the marks are
        // held against an independent result. They carry no order, hence the comparison as sets.
        const auto route = RouteOfWalls(puzzle.walls);
        const std::set<std::pair<int, int>> routeCells(route.begin(), route.end());
        EXPECT_EQ(answer.marked, routeCells) << what;

        for (const char* format : {"svg", "png", "pdf"}) {
            const QString name = QStringLiteral("k.%1").arg(QLatin1String(format));
            const RunResult r =
                Make(KindArgs(kind, seed) + QStringList{"--answer-key", "-o", name});
            ASSERT_EQ(r.status, 0) << r.err.toStdString();
            std::vector<QImage> pictures;
            // SVG and PNG put the answer in a second file, k-answer beside k, while the PDF holds
            // both as pages. Either way index 0 is the puzzle and index 1 the answer.
            if (QLatin1String(format) == QLatin1String("svg"))
                pictures = {RenderSvg(Path(name)), RenderSvg(Path("k-answer.svg"))};
            else if (QLatin1String(format) == QLatin1String("png"))
                pictures = {QImage(Path(name)), QImage(Path("k-answer.png"))};
            else
                pictures = RenderPdf(Path(name), 100);
            ASSERT_EQ(pictures.size(), 2u) << what << " " << format;
            for (std::size_t i = 0; i < 2; ++i) {
                // The fault is asserted before the walls are dereferenced, as a picture that could
                // not be read may have none.
                const WallReading read = ReadWalls(pictures[i], kColumns, kRows);
                ASSERT_EQ(read.fault, "") << what << " " << format;
                EXPECT_TRUE(*read.walls == puzzle.walls) << what << " " << format;
                const BarMap bars = ReadBars(pictures[i], read.frame);
                // The puzzle must show no bar of the route at all: its expected map is all zeros,
                // sized like the one just read. The answer must show exactly the route's bars.
                const BarMap expected =
                    i == 1 ? RouteBarsOf(route, kColumns, kRows) : BarMap(bars.size(), 0);
                EXPECT_TRUE(bars == expected) << what << " " << format << " page " << i;
            }
        }
    }
}

// Seeds of a run count up from the one given, so the third of three mazes from seed 30 must be the
// maze that seed 32 makes alone.
TEST_P(MazeKinds, MazeKOfARunIsTheMazeOfItsOwnSeed) {
    const RunResult run = Make(KindArgs(GetParam(), 30) + QStringList{"--count", "3"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const RunResult third = Make(KindArgs(GetParam(), 32));
    ASSERT_EQ(third.status, 0);
    // Each maze below the line that names it; the line says which seed.
    const int block = 1 + 2 * kRows + 1;
    const QStringList lines = TextLines(run.out);
    const QStringList alone = TextLines(third.out);
    ASSERT_EQ(lines.size(), 3 * (block + 1) - 1);
    EXPECT_TRUE(lines[2 * (block + 1)].startsWith("Maze 3 "))
        << lines[2 * (block + 1)].toStdString();
    EXPECT_TRUE(lines[2 * (block + 1)].endsWith(" seed 32"));
    EXPECT_EQ(lines.mid(2 * (block + 1) + 1), alone.mid(1));
    EXPECT_NE(lines.mid(1, block - 1), alone.mid(1));
}

// The kinds are listed by hand, so a new kind is tested here once its name is added.
INSTANTIATE_TEST_SUITE_P(All, MazeKinds,
                         ::testing::Values("walkers", "backtracker", "prim", "kruskal", "wilson",
                                           "hunt-and-kill", "eller", "sidewinder"),
                         [](const auto& info) {
                             // GoogleTest takes no hyphen in the name of a parameterized test, so
                             // hunt-and-kill becomes huntandkill.
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(ProgramTest, ListKindsNamesEachKindWithItsCharacter) {
    const RunResult r = Make({"--list-kinds"});
    ASSERT_EQ(r.status, 0);
    const QStringList lines = TextLines(r.out);
    ASSERT_EQ(lines.size(), static_cast<int>(cli::MazeKinds().size()));
    // The lines must come in the order of the program's own table, each with the name first and at
    // least two more words to describe it.
    for (std::size_t i = 0; i < cli::MazeKinds().size(); ++i) {
        const QStringList words = lines[static_cast<int>(i)].split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(words.size(), 3);
        EXPECT_EQ(words.front(), QLatin1String(cli::MazeKinds()[i].name));
    }
    // An unknown kind is a usage error: status 2, one line that repeats the wrong word, and
    // nothing on standard output.
    const RunResult bad = Make({"--kind", "spiral"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.ErrLines().size(), 1);
    EXPECT_TRUE(bad.ErrLines().value(0).contains("spiral"));
    EXPECT_TRUE(bad.out.isEmpty());
}

}  // namespace
}  // namespace qw::test

namespace qw::test {
namespace {

// ASSERT cannot be used in a function that returns a value, so output that is no array is reported
// and comes back as an empty one. Callers assert the size before they index.
QJsonArray StatsOf(const RunResult& r) {
    const QJsonDocument doc = QJsonDocument::fromJson(r.out);
    EXPECT_TRUE(doc.isArray()) << r.out.toStdString();
    return doc.array();
}

class Measures : public ProgramTest {};

TEST_F(Measures, StatsAloneDescribeEachMazeAndAgreeWithItsText) {
    const QStringList maze = {"--kind", "prim", "--size", "20x15", "--seed", "70"};
    const RunResult json = Make(maze + QStringList{"--count", "3", "--stats=json"});
    ASSERT_EQ(json.status, 0) << json.err.toStdString();
    const QJsonArray all = StatsOf(json);
    ASSERT_EQ(all.size(), 3);
    const RunResult lines = Make(maze + QStringList{"--count", "3", "--stats"});
    ASSERT_EQ(lines.status, 0);
    const QStringList text = TextLines(lines.out);
    ASSERT_EQ(text.size(), 3) << "one line a maze, and no maze";
    for (int k = 0; k < 3; ++k) {
        const QJsonObject m = all[k].toObject();
        EXPECT_EQ(m["maze"].toInt(), k + 1);
        // toString gives an empty string for a JSON number, so this also holds the seed to being
        // written as a string.
        EXPECT_EQ(m["seed"].toString(), QString::number(70 + k));
        EXPECT_EQ(m["kind"].toString(), "prim");
        EXPECT_EQ(m["cells"].toInt(), 300);
        // The route of the maze as its own text shows it.
        const RunResult one = Make({"--kind", "prim", "--size", "20x15", "--seed",
                                    QString::number(70 + k), "--answer-key"});
        const QStringList mazeText = TextLines(one.out);
        // The answer's maze below the line that names it.
        const TextMaze answer = ParseMazeText(mazeText.mid(34), 20, 15);
        ASSERT_EQ(answer.fault, "");
        EXPECT_EQ(m["routeLength"].toInt(), static_cast<int>(answer.marked.size()));
        EXPECT_DOUBLE_EQ(m["routeShare"].toDouble(), answer.marked.size() / 300.0);
        EXPECT_GT(m["deadEnds"].toInt(), 0);
        // The route's length counts cells, so a route of n cells is n - 1 steps, and no walk from
        // start to finish can take fewer.
        EXPECT_GE(m["wallFollowerSteps"].toInt(), m["routeLength"].toInt() - 1);
        EXPECT_GE(m["randomWalkSteps"].toDouble(), m["routeLength"].toInt() - 1.0);
        EXPECT_TRUE(text[k].startsWith(QStringLiteral("maze %1 seed %2: route %3 of 300 cells")
                                           .arg(k + 1)
                                           .arg(70 + k)
                                           .arg(m["routeLength"].toInt())))
            << text[k].toStdString();
    }
}

TEST_F(Measures, DifficultyTakesSuccessiveSeedsAndIsMadeAgainFromThem) {
    const QStringList hard = {"--size", "12x12", "--difficulty", "hard", "--seed", "5"};
    const RunResult run = Make(hard + QStringList{"--count", "4", "--stats=json"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray all = StatsOf(run);
    ASSERT_EQ(all.size(), 4);
    // One below the seed asked for, so that the first maze may take seed 5 itself.
    std::uint64_t before = 4;
    for (const QJsonValue& v : all) {
        const std::uint64_t seed = v.toObject()["seed"].toString().toULongLong();
        EXPECT_GT(seed, before) << "seeds taken in order, each once";
        before = seed;
    }
    EXPECT_EQ(Make(hard + QStringList{"--count", "4", "--stats=json"}).out, run.out);
    // The second maze again alone, from the seed it was given.
    const QString second = all[1].toObject()["seed"].toString();
    // A seed that passed as hard once must be taken at once when the search starts from it.
    const RunResult alone =
        Make({"--size", "12x12", "--difficulty", "hard", "--seed", second, "--stats=json"});
    ASSERT_EQ(StatsOf(alone).size(), 1);
    EXPECT_EQ(StatsOf(alone)[0].toObject()["routeLength"], all[1].toObject()["routeLength"]);
    const RunResult mazes = Make(hard + QStringList{"--count", "2"});
    // No difficulty is given here: it chooses among seeds and must not change the maze a seed
    // makes.
    const RunResult plain = Make({"--size", "12x12", "--seed", second});
    // The second maze's text, below the line that names it, is the maze of its seed alone.
    EXPECT_EQ(TextLines(mazes.out).mid(28), TextLines(plain.out).mid(1));
    EXPECT_TRUE(TextLines(mazes.out)[27].endsWith(" seed " + second));

    // Easy mazes make a solver walk less than hard ones.
    const RunResult easy = Make(
        {"--size", "12x12", "--difficulty", "easy", "--seed", "5", "--count", "4", "--stats=json"});
    const QJsonArray easyAll = StatsOf(easy);
    ASSERT_EQ(easyAll.size(), 4);
    // All 16 pairs are compared, so the longest walk among the easy mazes must be shorter than the
    // shortest among the hard ones.
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 4; ++j)
            EXPECT_LT(easyAll[k].toObject()["wallFollowerSteps"].toInt(),
                      all[j].toObject()["wallFollowerSteps"].toInt());

    const RunResult bad = Make({"--difficulty", "fiendish"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.ErrLines().size(), 1);
}

}  // namespace
}  // namespace qw::test
