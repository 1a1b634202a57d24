/*
 * Draws mazes as text and checks the drawing against the program state it came from. The
 * parameterised test renders each maze without and with its answer, splits the text into lines and
 * has ParseMazeText recover walls and marked cells, which must equal those taken from the state.
 * The other test looks at the box-drawing characters themselves and compares the arms of each
 * corner with the characters beside it.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "cli/maze_sheet.h"
#include "tests/cli/maze_readback.h"
#include "tests/support/maze_checks.h"

namespace qw::cli {
namespace {

using test::ParseMazeText;

// Splitting "a\nb\n" gives "a", "b" and an empty last item; that item proves the closing line feed
// and is then dropped, so the result holds drawn lines only.
QStringList Lines(const QString& text) {
    QStringList lines = text.split('\n');
    EXPECT_EQ(lines.back(), "") << "the text ends with a line feed";
    lines.removeLast();
    return lines;
}

struct Size {
    int columns;
    int rows;
};

class MazeTextRoundTrip : public ::testing::TestWithParam<Size> {};

TEST_P(MazeTextRoundTrip, TextReadsBackAsTheWallsAndTheRoute) {
    const auto [columns, rows] = GetParam();
    for (std::uint64_t seed : {1u, 77u}) {
        ProgramState s = MakeMaze(columns, rows, seed, true);
        ASSERT_EQ(test::PerfectMazeFault(s), "");
        const test::TextMaze plain = ParseMazeText(Lines(MazeText(s, false)), columns, rows);
        ASSERT_EQ(plain.fault, "");
        EXPECT_TRUE(plain.walls == test::WallsOf(s));
        EXPECT_TRUE(plain.marked.empty());

        const test::TextMaze answer = ParseMazeText(Lines(MazeText(s, true)), columns, rows);
        ASSERT_EQ(answer.fault, "");
        EXPECT_TRUE(answer.walls == test::WallsOf(s));
        EXPECT_EQ(answer.marked, test::RouteCells(s));
        EXPECT_GE(static_cast<int>(answer.marked.size()), columns);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, MazeTextRoundTrip,
                         ::testing::Values(Size{6, 6}, Size{13, 7}, Size{6, 40}, Size{180, 9}),
                         [](const auto& info) {
                             return std::to_string(info.param.columns) + "x" +
                                    std::to_string(info.param.rows);
                         });

TEST(MazeText, CornersJoinTheWallsThatMeetThere) {
    // A 6 x 6 maze: the outer corners are plain corners, and every corner character has an
    // arm exactly where a wall leaves it.
    ProgramState s = MakeMaze(6, 6, 5, false);
    const QStringList lines = Lines(MazeText(s, false));
    // Six rows give 2 * 6 + 1 = 13 lines: seven lines of corners with six lines of cells between
    // them.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.front().front(), QChar(0x250C));
    EXPECT_EQ(lines.front().back(), QChar(0x2510));
    EXPECT_EQ(lines.back().front(), QChar(0x2514));
    EXPECT_EQ(lines.back().back(), QChar(0x2518));
    const QString upArms = QStringLiteral("\u2575\u2502\u2514\u251C\u2518\u2534\u2524\u253C");
    const QString rightArms = QStringLiteral("\u2576\u2514\u250C\u251C\u2500\u2534\u252C\u253C");
    // Corners stand on even lines at every fourth character, which makes 7 x 7 = 49 of them here.
    for (int line = 0; line < lines.size(); line += 2)
        for (int x = 0; x < lines[line].size(); x += 4) {
            const QChar corner = lines[line][x];
            const bool up = line > 0 && lines[line - 1][x] == QChar(0x2502);
            // The last corner of a line has no right neighbour, so the length is tested before the
            // character is read.
            const bool right = x + 1 < lines[line].size() && lines[line][x + 1] == QChar(0x2500);
            EXPECT_EQ(upArms.contains(corner), up) << line << "," << x;
            EXPECT_EQ(rightArms.contains(corner), right) << line << "," << x;
        }
}

}  // namespace
}  // namespace qw::cli
