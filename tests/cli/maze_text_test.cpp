#include <gtest/gtest.h>

#include <QStringList>
#include <tuple>

#include "cli/maze_sheet.h"
#include "engine/units.h"
#include "render/canvas_surface.h"
#include "render/maze_drawing.h"
#include "render/solution_overlay.h"
#include "tests/cli/maze_readback.h"
#include "tests/support/maze_checks.h"
#include "tests/support/maze_fixtures.h"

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
        // The design's maze, made by the engine alone, and the text of the same maze.
        const ProgramState s = test::SeededMaze(columns, rows, seed);
        ASSERT_EQ(test::PerfectMazeFault(s), "");
        SheetMaze m = MakeMaze({columns, rows, MazeKind::Walkers}, seed, false);
        const test::TextMaze plain = ParseMazeText(Lines(MazeText(m, false)), columns, rows);
        ASSERT_EQ(plain.fault, "");
        EXPECT_TRUE(plain.walls == test::WallsOf(s));
        EXPECT_TRUE(plain.marked.empty());

        const test::TextMaze answer = ParseMazeText(Lines(MazeText(m, true)), columns, rows);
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
    SheetMaze m = MakeMaze({6, 6, MazeKind::Walkers}, 5, false);
    const QStringList lines = Lines(MazeText(m, false));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines.front().front(), QChar(0x250C));
    EXPECT_EQ(lines.front().back(), QChar(0x2510));
    EXPECT_EQ(lines.back().front(), QChar(0x2514));
    EXPECT_EQ(lines.back().back(), QChar(0x2518));
    const QString upArms = QStringLiteral("\u2575\u2502\u2514\u251C\u2518\u2534\u2524\u253C");
    const QString rightArms = QStringLiteral("\u2576\u2514\u250C\u251C\u2500\u2534\u252C\u253C");
    for (int line = 0; line < lines.size(); line += 2)
        for (int x = 0; x < lines[line].size(); x += 4) {
            const QChar corner = lines[line][x];
            const bool up = line > 0 && lines[line - 1][x] == QChar(0x2502);
            const bool right = x + 1 < lines[line].size() && lines[line][x + 1] == QChar(0x2500);
            EXPECT_EQ(upArms.contains(corner), up) << line << "," << x;
            EXPECT_EQ(rightArms.contains(corner), right) << line << "," << x;
        }
}

}  // namespace
}  // namespace qw::cli

namespace qw::cli {
namespace {

// The design's canvas picture of the engine's own maze, as the window draws it.
QImage DesignPicture(ProgramState& s, bool withRoute) {
    CanvasSurface canvas(kStandardLogicalDpi * PictureScale({s.cellWidth, s.cellHeight}));
    NullEffects fx;
    DrawMaze(s, fx, canvas);
    if (withRoute) DrawSolution(s, canvas);
    return canvas.image().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

TEST(DefaultKind, PictureOfASquareMazeIsTheWindowsPictureOfTheEnginesMaze) {
    // The window's cells of a square maze are square, as the companion's always are: the
    // picture holds the window's own, pixel for pixel, and beside it nothing but the marks of
    // the way in and out, level with the openings.
    for (const auto& [columns, rows, seed] :
         {std::tuple{6, 6, 1}, std::tuple{30, 30, 2}, std::tuple{180, 180, 3}}) {
        ProgramState s = test::SeededMaze(columns, rows, seed);
        SheetMaze m = MakeMaze({columns, rows, MazeKind::Walkers}, seed, false);
        // The arrows are a quarter of an inch long at the picture's resolution.
        const double arrow = PictureScale(m.cell) * kStandardLogicalDpi / 4.0;
        for (bool route : {false, true}) {
            const std::string what = std::to_string(columns) + "x" + std::to_string(rows) +
                                     (route ? " answer" : " puzzle");
            const QImage design = DesignPicture(s, route);
            const QImage picture = MazePicture(m, route, {}).convertToFormat(QImage::Format_RGB32);
            const std::optional<QRect> maze = test::PlaceOfMaze(design, picture, columns, rows);
            ASSERT_TRUE(maze) << what;
            const test::MazeFrame f = *test::FindFrame(picture, columns, rows);
            const auto level = [&](int y, int row) {
                const double opening = f.Y(row - 0.5);
                return y >= opening - arrow / 4 && y <= opening + arrow;
            };
            int left = 0, right = 0, stray = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x) {
                    if (maze->contains(x, y) || !test::Dark(picture, x, y)) continue;
                    if (x < f.left && level(y, s.entranceRow))
                        ++left;
                    else if (x > f.right && level(y, s.exitRow))
                        ++right;
                    else
                        ++stray;
                }
            EXPECT_GT(left, arrow) << what;
            EXPECT_GT(right, arrow) << what;
            EXPECT_EQ(stray, 0) << what;
        }
    }
}

}  // namespace
}  // namespace qw::cli
