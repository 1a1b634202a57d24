#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>

#include "engine/maze_solve.h"
#include "render/canvas_surface.h"
#include "render/maze_drawing.h"
#include "render/solution_overlay.h"
#include "tests/render/render_support.h"

namespace qw::test {
namespace {

QImage WhiteImage(const QImage& like) {
    QImage image(like.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// What QPainter draws for the recorded calls: one-pixel pen without antialiasing, the twips
// converted with the canvas's own conversion.
QImage PaintedWithQPainter(const RecordingSurface& recording, const CanvasSurface& canvas) {
    QImage image = WhiteImage(canvas.image());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const DrawCall& c : recording.calls) {
        const QPoint a(canvas.ToPixels(c.x1), canvas.ToPixels(c.y1));
        const QPoint b(canvas.ToPixels(c.x2), canvas.ToPixels(c.y2));
        switch (c.kind) {
            case DrawCall::Line:
            case DrawCall::ColourLine:
                painter.setPen(QColor(c.colour.r, c.colour.g, c.colour.b));
                painter.drawLine(a, b);
                break;
            case DrawCall::Box:
                // Both corners included, whichever way round they are given.
                painter.fillRect(QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                                       QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))),
                                 Qt::black);
                break;
            case DrawCall::Clear:
                painter.fillRect(image.rect(), Qt::white);
                break;
            case DrawCall::EndDocument:
                break;
        }
    }
    return image;
}

// Replays the recorded calls on `canvas`.
void Replay(const RecordingSurface& recording, CanvasSurface& canvas) {
    for (const DrawCall& c : recording.calls) {
        switch (c.kind) {
            case DrawCall::Line:
                canvas.Line(c.x1, c.y1, c.x2, c.y2);
                break;
            case DrawCall::ColourLine:
                canvas.Line(c.x1, c.y1, c.x2, c.y2, c.colour);
                break;
            case DrawCall::Box:
                canvas.Box(c.x1, c.y1, c.x2, c.y2);
                break;
            case DrawCall::Clear:
                canvas.Clear();
                break;
            case DrawCall::EndDocument:
                static_cast<void>(canvas.EndDocument());  // a canvas has nothing to send
                break;
        }
    }
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

int BlackCount(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(0, 0, 0);
    return n;
}

TEST(TwipsToPixels, RoundsToTheNearestPixel) {
    EXPECT_EQ(TwipsToPixels(0, 96), 0);
    EXPECT_EQ(TwipsToPixels(7, 96), 0);
    EXPECT_EQ(TwipsToPixels(8, 96), 1);
    EXPECT_EQ(TwipsToPixels(5400, 96), 360);
    EXPECT_EQ(TwipsToPixels(5655, 96), 377);
    EXPECT_EQ(TwipsToPixels(-8, 96), -1);
    EXPECT_EQ(TwipsToPixels(1440, 192), 192);
}

// On a denser screen twips go to logical pixels first and are then scaled: the wall at 200
// twips is at logical pixel 13 and so at device pixel 26, not at 27, the nearest device pixel
// to 200 twips at 192 dots per inch.
TEST(TwipsToDevicePixels, ScalesTheLogicalPixelNotTheTwips) {
    struct Case {
        int twips;
        double ratio;
        int pixel;
    };
    const Case cases[] = {{200, 1.0, 13},   {200, 2.0, 26},   {200, 1.5, 20},   {0, 2.0, 0},
                          {5400, 2.0, 720}, {5655, 2.0, 754}, {5655, 1.5, 566}, {-8, 2.0, -2}};
    for (const Case& c : cases)
        EXPECT_EQ(TwipsToDevicePixels(c.twips, 96, c.ratio), c.pixel)
            << c.twips << " twips at ratio " << c.ratio;
    EXPECT_EQ(TwipsToPixels(200, 192), 27);
}

TEST(CanvasSurface, AboveRatioOneTheImageHoldsTheDevicePixelsOfTheSameLogicalSize) {
    struct Case {
        double ratio;
        QSize pixels;
        double imageRatio;
    };
    const Case cases[] = {
        {2.0, {754, 738}, 2.0},
        {1.5, {566, 554}, 1.5},
        {1.0, {377, 369}, 1.0},
        {0.5, {377, 369}, 1.0},  // a ratio below 1 is drawn at 1 and left to the screen
    };
    for (const Case& c : cases) {
        const CanvasSurface canvas(96, c.ratio);
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(canvas.image().size(), c.pixels);
        EXPECT_EQ(canvas.image().devicePixelRatio(), c.imageRatio);
        EXPECT_EQ(canvas.pixelRatio(), c.imageRatio);
        EXPECT_EQ(canvas.image().deviceIndependentSize().toSize(), QSize(377, 369));
        EXPECT_EQ(canvas.PictureAtLogicalSize().size(), QSize(377, 369));
    }
}

// A maze with its route, drawn on a canvas of `ratio`.
QImage DrawnMaze(ProgramState& s, double ratio, bool withRoute = true) {
    NullEffects fx;
    CanvasSurface canvas(96, ratio);
    DrawMaze(s, fx, canvas);
    if (withRoute) DrawSolution(s, canvas);
    return canvas.image().copy();
}

// At ratio 2 the canvas shows the ratio-1 drawing with its lines one device pixel wide: a pixel
// black at ratio 1 is black at the doubled place, and a wall adds no second device pixel beside
// it, so no pixel with both coordinates odd is drawn by the walls.
TEST(CanvasSurface, AtRatioTwoWallsAreOneDevicePixelWideAtTheDoubledPlaces) {
    for (const auto& [rows, columns] : {std::pair{30, 40}, {6, 6}, {180, 180}, {180, 6}}) {
        SCOPED_TRACE(std::to_string(rows) + " x " + std::to_string(columns));
        ProgramState s = BuiltMaze(rows, columns, 5);
        NullEffects fx;
        ASSERT_TRUE(SolveMaze(s, fx));
        const QImage design = DrawnMaze(s, 1.0, false);
        const QImage walls = DrawnMaze(s, 2.0, false);
        ASSERT_EQ(walls.size(), design.size() * 2);
        int misplaced = 0;
        int thick = 0;
        int black = 0;
        for (int y = 0; y < design.height(); ++y) {
            for (int x = 0; x < design.width(); ++x) {
                black += design.pixel(x, y) == qRgb(0, 0, 0);
                misplaced += design.pixel(x, y) != walls.pixel(2 * x, 2 * y);
                thick += walls.pixel(2 * x + 1, 2 * y + 1) != qRgb(255, 255, 255);
            }
        }
        EXPECT_GT(black, 4 * 300);  // at least the border, over 330 pixels each way
        EXPECT_EQ(misplaced, 0);
        EXPECT_EQ(thick, 0);
        // A wall's run ends on its corner: the pixel after the top border's end is white.
        const int right = 2 * TwipsToPixels(200 + columns * s.cellWidth, 96);
        EXPECT_EQ(walls.pixel(right, 2 * 13), qRgb(0, 0, 0));
        EXPECT_EQ(walls.pixel(right + 1, 2 * 13), qRgb(255, 255, 255));

        // The route's bars: their edges at the doubled places too.
        const QImage routeDesign = DrawnMaze(s, 1.0);
        const QImage route = DrawnMaze(s, 2.0);
        int barsMisplaced = 0;
        for (int y = 0; y < design.height(); ++y)
            for (int x = 0; x < design.width(); ++x)
                barsMisplaced += routeDesign.pixel(x, y) != route.pixel(2 * x, 2 * y);
        EXPECT_EQ(barsMisplaced, 0);
        EXPECT_GT(BlackCount(route), BlackCount(walls));
    }
}

// What Save As writes: the drawing at the logical size is, pixel for pixel, the drawing made at
// ratio 1, whatever the ratio.
TEST(CanvasSurface, PictureAtLogicalSizeIsTheRatioOneDrawing) {
    ProgramState s = BuiltMaze(30, 40, 9);
    NullEffects fx;
    ASSERT_TRUE(SolveMaze(s, fx));
    const QImage design = DrawnMaze(s, 1.0);
    for (double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        CanvasSurface canvas(96, ratio);
        DrawMaze(s, fx, canvas);
        DrawSolution(s, canvas);
        const QImage picture = canvas.PictureAtLogicalSize();
        EXPECT_EQ(picture.devicePixelRatio(), 1.0) << ratio;
        EXPECT_EQ(DifferingPixels(picture, design), 0) << ratio;
    }
}

TEST(CanvasSurface, IsTheCanvasSizeAtTheLogicalDpiAndWhite) {
    for (int dpi : {96, 120, 192}) {
        const CanvasSurface canvas(dpi);
        EXPECT_EQ(canvas.image().width(), TwipsToPixels(5655, dpi));
        EXPECT_EQ(canvas.image().height(), TwipsToPixels(5535, dpi));
        EXPECT_EQ(canvas.image().pixel(0, 0), qRgb(255, 255, 255));
        EXPECT_EQ(canvas.image().pixel(canvas.image().width() - 1, canvas.image().height() - 1),
                  qRgb(255, 255, 255));
    }
    EXPECT_EQ(CanvasSurface().image().size(), QSize(377, 369));
}

TEST(CanvasSurface, MazeWallsAreThePixelsQPainterDraws) {
    struct Case {
        int rows, columns, dpi;
        double ratio = 1.0;
    };
    const Case cases[] = {{6, 6, 96},        {8, 60, 96},         {180, 180, 96},
                          {180, 6, 96},      {37, 53, 144},       {180, 180, 192},
                          {30, 40, 96, 2.0}, {180, 180, 96, 2.0}, {37, 53, 96, 1.5}};
    for (const Case& c : cases) {
        ProgramState s = BuiltMaze(c.rows, c.columns, 13);
        NullEffects fx;
        ASSERT_TRUE(SolveMaze(s, fx));
        RecordingSurface recording;
        DrawMaze(s, fx, recording);
        DrawSolution(s, recording);

        CanvasSurface canvas(c.dpi, c.ratio);
        DrawMaze(s, fx, canvas);
        DrawSolution(s, canvas);
        SCOPED_TRACE(std::to_string(c.rows) + " x " + std::to_string(c.columns) + " at ratio " +
                     std::to_string(c.ratio));
        EXPECT_EQ(DifferingPixels(canvas.image(), PaintedWithQPainter(recording, canvas)), 0);
        // Something was drawn at all: the top-left corner of the maze is black.
        EXPECT_EQ(canvas.image().pixel(canvas.ToPixels(200), canvas.ToPixels(200)), qRgb(0, 0, 0));
    }
}

TEST(CanvasSurface, WallsWhoseHalvesDisagreeAreDrawnFromEitherHalf) {
    // Each wall is written once from the flags of both cells beside it: on a grid whose halves
    // were set apart at random, every wall flag of 1 still shows, as line by line.
    for (auto [rows, columns] : {std::pair{6, 6}, std::pair{31, 17}, std::pair{180, 180}}) {
        ProgramState s = InitializedMaze(rows, columns);
        RandomGenerator rng(static_cast<std::uint64_t>(rows));
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c)
                for (int flag : {TopWall, RightWall, BottomWall, LeftWall})
                    s.grid.Set(flag, r, c, rng.Draw() < 0.5 ? 1 : 0);
        NullEffects fx;
        RecordingSurface recording;
        DrawMaze(s, fx, recording);
        for (double ratio : {1.0, 2.0}) {
            CanvasSurface canvas(kStandardLogicalDpi, ratio);
            DrawMaze(s, fx, canvas);
            EXPECT_EQ(DifferingPixels(canvas.image(), PaintedWithQPainter(recording, canvas)), 0)
                << rows << " x " << columns << " at ratio " << ratio;
        }
    }
}

TEST(CanvasSurface, MazeCellsReachingBeyondTheCanvasAreClipped) {
    // Cells wider and taller than the canvas can show: the walls are drawn line by line then,
    // and cut at the edges.
    ProgramState s = BuiltMaze(7, 6, 21);
    s.cellWidth = 1100;
    s.cellHeight = 950;
    NullEffects fx;
    RecordingSurface recording;
    DrawMaze(s, fx, recording);
    CanvasSurface canvas;
    DrawMaze(s, fx, canvas);
    EXPECT_EQ(DifferingPixels(canvas.image(), PaintedWithQPainter(recording, canvas)), 0);
    EXPECT_EQ(canvas.image().pixel(canvas.ToPixels(200), canvas.ToPixels(200)), qRgb(0, 0, 0));
}

TEST(CanvasSurface, LinesAndBoxesAtAndBeyondTheEdgesAreClipped) {
    RecordingSurface recording;
    recording.Line(-500, 100, 9000, 100);                    // across the whole width
    recording.Line(300, -200, 300, 99999);                   // across the whole height
    recording.Line(5650, 5530, 6000, 5530);                  // last pixel row and column
    recording.Line(-100, -100, -20, -100);                   // wholly outside
    recording.Line(7000, 50, 7000, 300);                     // wholly outside to the right
    recording.Box(5600, 5500, 9000, 9000);                   // corner box running off the image
    recording.Box(-300, -300, 40, 40);                       // corner box from outside
    recording.Box(900, 900, 800, 800);                       // corners given the other way round
    recording.Line(100, 100, 2000, 1500);                    // slanted
    recording.Line(1000, 4000, 1500, 4000, Rgb{255, 0, 0});  // coloured
    recording.Line(2000, 2000, 2000, 2000);                  // a single point
    // The slanted line too is drawn in the image's own pixels at any ratio.
    for (double ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        // Each call alone, so a difference names its call.
        for (std::size_t i = 0; i < recording.calls.size(); ++i) {
            RecordingSurface one;
            one.calls = {recording.calls[i]};
            CanvasSurface canvas(96, ratio);
            Replay(one, canvas);
            EXPECT_EQ(DifferingPixels(canvas.image(), PaintedWithQPainter(one, canvas)), 0)
                << "call " << i;
        }
        CanvasSurface canvas(96, ratio);
        Replay(recording, canvas);
        EXPECT_EQ(DifferingPixels(canvas.image(), PaintedWithQPainter(recording, canvas)), 0);
        EXPECT_EQ(canvas.image().pixel(canvas.ToPixels(1200), canvas.ToPixels(4000)),
                  qRgb(255, 0, 0));
    }
}

TEST(CanvasSurface, ClearErasesEverything) {
    CanvasSurface canvas;
    const QImage blank = canvas.image();
    canvas.Line(200, 200, 5000, 200);
    canvas.Box(1000, 1000, 2000, 2000);
    EXPECT_GT(DifferingPixels(canvas.image(), blank), 0);
    canvas.Clear();
    EXPECT_EQ(DifferingPixels(canvas.image(), blank), 0);
    EXPECT_TRUE(canvas.EndDocument());
}

TEST(CanvasSurface, ACopyHandedOutEarlierDoesNotChange) {
    CanvasSurface canvas;
    const QImage before = canvas.image();
    canvas.Line(200, 300, 5000, 300);
    canvas.Line(400, 200, 400, 5000);
    canvas.Box(1000, 1000, 2000, 2000);
    EXPECT_EQ(before.pixel(canvas.ToPixels(1000), canvas.ToPixels(300)), qRgb(255, 255, 255));
    EXPECT_EQ(before.pixel(canvas.ToPixels(400), canvas.ToPixels(1000)), qRgb(255, 255, 255));
    EXPECT_EQ(before.pixel(canvas.ToPixels(1500), canvas.ToPixels(1500)), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.image().pixel(canvas.ToPixels(1000), canvas.ToPixels(300)), qRgb(0, 0, 0));
}

TEST(CanvasSurface, AnnouncesChangesTheViewHasNotReadYet) {
    CanvasSurface canvas;
    int calls = 0;
    canvas.setChangedCallback([&] { ++calls; });
    ProgramState s = BuiltMaze(20, 20);
    NullEffects fx;
    DrawMaze(s, fx, canvas);
    EXPECT_EQ(calls, 1);  // one announcement for the whole maze, not one per line

    (void)canvas.image();  // the view repaints
    canvas.Box(1000, 1000, 1100, 1100);
    EXPECT_EQ(calls, 2);
    canvas.Line(200, 200, 300, 200);
    EXPECT_EQ(calls, 2);
    (void)canvas.image();
    canvas.Clear();
    EXPECT_EQ(calls, 3);
    (void)canvas.image();
    canvas.Line(1000, 1000, 1200, 1300, Rgb{0, 0, 255});
    EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace qw::test
