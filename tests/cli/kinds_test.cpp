// Every maze kind of quirkwall-make, run as the user runs it and read back from its files.
#include <gtest/gtest.h>

#include "cli/maze_kinds.h"
#include "tests/cli/program_support.h"

namespace qw::test {
namespace {

constexpr int kColumns = 14;
constexpr int kRows = 9;

QStringList KindArgs(const char* kind, int seed) {
    return {"--kind", kind,
            "--size", QStringLiteral("%1x%2").arg(kColumns).arg(kRows),
            "--seed", QString::number(seed)};
}

QStringList TextLines(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split('\n');
    lines.removeLast();
    return lines;
}

class MazeKinds : public ProgramTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MazeKinds, EveryFormatHoldsTheSamePerfectMazeWithItsRoute) {
    const char* kind = GetParam();
    for (int seed : {3, 4}) {
        const std::string what = std::string(kind) + " seed " + std::to_string(seed);
        const RunResult text = Make(KindArgs(kind, seed) + QStringList{"--answer-key"});
        ASSERT_EQ(text.status, 0) << text.err.toStdString();
        QStringList lines = TextLines(text.out);
        ASSERT_EQ(lines.size(), 2 * (2 * kRows + 1) + 1) << what;
        const TextMaze puzzle = ParseMazeText(lines.mid(0, 2 * kRows + 1), kColumns, kRows);
        const TextMaze answer = ParseMazeText(lines.mid(2 * kRows + 2), kColumns, kRows);
        ASSERT_EQ(puzzle.fault, "") << what;
        ASSERT_EQ(answer.fault, "") << what;
        ASSERT_EQ(PerfectWallsFault(puzzle.walls), "") << what;
        EXPECT_TRUE(answer.walls == puzzle.walls) << what;
        const auto route = RouteOfWalls(puzzle.walls);
        const std::set<std::pair<int, int>> routeCells(route.begin(), route.end());
        EXPECT_EQ(answer.marked, routeCells) << what;

        for (const char* format : {"svg", "png", "pdf"}) {
            const QString name = QStringLiteral("k.%1").arg(QLatin1String(format));
            const RunResult r =
                Make(KindArgs(kind, seed) + QStringList{"--answer-key", "-o", name});
            ASSERT_EQ(r.status, 0) << r.err.toStdString();
            std::vector<QImage> pictures;
            if (QLatin1String(format) == QLatin1String("svg"))
                pictures = {RenderSvg(Path(name)), RenderSvg(Path("k-answer.svg"))};
            else if (QLatin1String(format) == QLatin1String("png"))
                pictures = {QImage(Path(name)), QImage(Path("k-answer.png"))};
            else
                pictures = RenderPdf(Path(name), 100);
            ASSERT_EQ(pictures.size(), 2u) << what << " " << format;
            for (std::size_t i = 0; i < 2; ++i) {
                const WallReading read = ReadWalls(pictures[i], kColumns, kRows);
                ASSERT_EQ(read.fault, "") << what << " " << format;
                EXPECT_TRUE(*read.walls == puzzle.walls) << what << " " << format;
                const BarMap bars = ReadBars(pictures[i], read.frame);
                const BarMap expected =
                    i == 1 ? RouteBarsOf(route, kColumns, kRows) : BarMap(bars.size(), 0);
                EXPECT_TRUE(bars == expected) << what << " " << format << " page " << i;
            }
        }
    }
}

TEST_P(MazeKinds, MazeKOfARunIsTheMazeOfItsOwnSeed) {
    const RunResult run = Make(KindArgs(GetParam(), 30) + QStringList{"--count", "3"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const RunResult third = Make(KindArgs(GetParam(), 32));
    ASSERT_EQ(third.status, 0);
    const QStringList lines = TextLines(run.out);
    EXPECT_EQ(lines.mid(2 * (2 * kRows + 2)), TextLines(third.out));
    EXPECT_NE(lines.mid(0, 2 * kRows + 1), TextLines(third.out));
}

INSTANTIATE_TEST_SUITE_P(All, MazeKinds,
                         ::testing::Values("walkers", "backtracker", "prim", "kruskal", "wilson",
                                           "hunt-and-kill", "eller", "sidewinder"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(ProgramTest, ListKindsNamesEachKindWithItsCharacter) {
    const RunResult r = Make({"--list-kinds"});
    ASSERT_EQ(r.status, 0);
    const QStringList lines = TextLines(r.out);
    ASSERT_EQ(lines.size(), static_cast<int>(cli::MazeKinds().size()));
    for (std::size_t i = 0; i < cli::MazeKinds().size(); ++i) {
        const QStringList words = lines[static_cast<int>(i)].split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(words.size(), 3);
        EXPECT_EQ(words.front(), QLatin1String(cli::MazeKinds()[i].name));
    }
    const RunResult bad = Make({"--kind", "spiral"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.ErrLines().size(), 1);
    EXPECT_TRUE(bad.ErrLines().value(0).contains("spiral"));
    EXPECT_TRUE(bad.out.isEmpty());
}

}  // namespace
}  // namespace qw::test
