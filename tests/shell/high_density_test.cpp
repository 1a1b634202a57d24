// The program on a screen of two device pixels to the logical one (QT_SCALE_FACTOR=2): the maze
// canvas and the toolbar faces as the screen shows them, device pixel for device pixel, and the
// places of the windows' controls as at ratio 1. Built twice: offscreen, where the screen is
// what the widgets paint, and in an X server of its own, where it is what the server holds.
#include <QImage>
#include <QLineEdit>

#include "assets/button_faces.h"
#include "render/canvas_surface.h"
#include "render/maze_drawing.h"
#include "render/printer_page.h"
#include "render/printing.h"
#include "render/solution_overlay.h"
#include "shell/canvas_view.h"
#include "shell/layout.h"
#include "tests/render/pdf_page_probe.h"
#include "tests/render/render_support.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/x11_screen.h"
#include "widgets/twips.h"
#include "widgets/widget_parts.h"

namespace qw::test {
namespace {

constexpr double kRatio = 2.0;
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// What the screen shows of `area` of `widget` (logical pixels of the widget), in device pixels:
// read back from the X server, or as the widget paints itself offscreen.
QImage Shown(QWidget& widget, QRect area) {
    const QRect device(area.topLeft() * kRatio, area.size() * kRatio);
    if (!OnX11()) return widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QWidget& window = *widget.window();
    const QRect inWindow(widget.mapTo(&window, area.topLeft()) * kRatio, device.size());
    const std::vector<std::uint32_t> pixels = X11Connection().Pixels(WindowId(window), inWindow);
    if (pixels.size() != static_cast<std::size_t>(device.width() * device.height())) return {};
    QImage image(device.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           0xFF000000u | pixels[static_cast<std::size_t>(y * image.width() + x)]);
    return image;
}

// Pixels that differ between two pictures of the same size, their colours alone; -1 when the
// sizes differ.
int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += (a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu);
    return n;
}

class HighDensityTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_EQ(qApp->devicePixelRatio(), kRatio) << "run with QT_SCALE_FACTOR=2";
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
    }

    // What the screen shows of `area` of `widget` once it shows `want`, or after five seconds:
    // a widget repaints within a refresh interval and the X server has it soon after, but a
    // loaded machine may take much longer.
    static QImage ShownOnceLike(QWidget& widget, QRect area, const QImage& want) {
        QImage shown = Shown(widget, area);
        constexpr int kLooks = 100;
        for (int look = 0; look < kLooks && DifferingPixels(shown, want) != 0; ++look) {
            QTest::qWait(kRefreshMilliseconds * 3);
            shown = Shown(widget, area);
        }
        return shown;
    }

    // The canvas as the screen shows it, inside its border.
    QImage ShownCanvas() {
        CanvasView& view = W().canvasView();
        const QRect inside = view.contentsRect();
        return ShownOnceLike(view, inside,
                             Canvas().copy(QRect(QPoint(0, 0), inside.size() * kRatio)));
    }

    // The same maze drawn on a canvas of ratio 1: the design's picture.
    QImage DesignPicture(bool withRoute) {
        CanvasSurface design(kStandardLogicalDpi, 1.0);
        NullEffects fx;
        DrawMaze(S(), fx, design);
        if (withRoute) DrawSolution(S(), design);
        return design.image().copy();
    }
};

TEST_F(HighDensityTest, ControlsKeepTheirLogicalPlacesAndTheCanvasHoldsDevicePixels) {
    // The places of ratio 1 (twips divided by 15), not doubled.
    EXPECT_EQ(W().canvasView().geometry(), QRect(248, 0, 377, 369));
    EXPECT_EQ(W().canvasView().geometry(), TwipsRect(kMainWindowLayout.canvas));
    EXPECT_EQ(W().button(Command::New)->geometry(), QRect(32, 37, 33, 33));
    EXPECT_EQ(W().findChild<QWidget*>("Label10")->geometry(), QRect(24, 344, 193, 17));

    const QImage& canvas = shell_->canvas().image();
    EXPECT_EQ(canvas.size(), QSize(754, 738));
    EXPECT_EQ(canvas.devicePixelRatio(), kRatio);
    EXPECT_EQ(canvas.deviceIndependentSize().toSize(), W().canvasView().size());
}

// A built 40 x 30 maze as the screen shows it: the canvas image itself, unscaled, whose walls
// lie one device pixel wide at the doubled places of the design's picture.
TEST_F(HighDensityTest, WallsOfABuiltMazeAreOneDevicePixelSharpAtTheDoubledPlaces) {
    InitializeAndBuild(40, 30);
    const QImage shown = ShownCanvas();
    ASSERT_FALSE(shown.isNull()) << "no picture of the screen";
    const QImage design = DesignPicture(false);
    const QSize inside = W().canvasView().contentsRect().size();
    ASSERT_EQ(shown.size(), inside * kRatio);

    int misplaced = 0;
    int doubled = 0;
    int grey = 0;
    for (int y = 0; y < inside.height(); ++y) {
        for (int x = 0; x < inside.width(); ++x) {
            misplaced += shown.pixel(2 * x, 2 * y) != design.pixel(x, y);
            // A wall doubled to two device pixels would cover pixels with both places odd.
            doubled += shown.pixel(2 * x + 1, 2 * y + 1) != kWhite;
            for (const QPoint p : {QPoint(2 * x + 1, 2 * y), QPoint(2 * x, 2 * y + 1)})
                grey += shown.pixel(p) != kWhite && shown.pixel(p) != kBlack;
        }
    }
    EXPECT_EQ(misplaced, 0);
    EXPECT_EQ(doubled, 0);
    EXPECT_EQ(grey, 0) << "walls smoothed over neighbouring pixels";
    // The maze's top-left corner, at 200 twips: logical pixel 13, device pixel 26.
    EXPECT_EQ(shown.pixel(26, 26), kBlack);
    EXPECT_EQ(shown.pixel(27, 27), kWhite);
}

TEST_F(HighDensityTest, RouteBarsLieAtTheDoubledPlaces) {
    InitializeAndBuild(40, 30);
    Pick(Command::ShowSolution, Origin::Menu);
    const QImage shown = ShownCanvas();
    ASSERT_FALSE(shown.isNull());
    const QImage design = DesignPicture(true);
    const QSize inside = W().canvasView().contentsRect().size();
    int misplaced = 0;
    for (int y = 0; y < inside.height(); ++y)
        for (int x = 0; x < inside.width(); ++x)
            misplaced += shown.pixel(2 * x, 2 * y) != design.pixel(x, y);
    EXPECT_EQ(misplaced, 0);
    EXPECT_GT(BlackPixels(shown), 2 * BlackPixels(DesignPicture(false)));
}

// Every button shows the face drawn for density 2, pixel for pixel: neither the design's face
// scaled up nor smoothed.
TEST_F(HighDensityTest, ButtonsShowTheFacesDrawnForTheDensity) {
    for (const ToolbarButton& b : kToolbarButtons) {
        ImageButton* button = W().button(b.command);
        ASSERT_EQ(button->face(), b.releasedFace) << b.image;
        const QImage face = ButtonFace(b.releasedFace, 2);
        ASSERT_EQ(face.size(), QSize(64, 64));
        const QImage shown = ShownOnceLike(*button, QRect(0, 0, kFaceSide, kFaceSide), face);
        EXPECT_EQ(DifferingPixels(shown, face), 0) << b.image;
    }
}

TEST_F(HighDensityTest, ThePressedFaceIsTheOneDrawnForTheDensityToo) {
    const FaceStore& faces = shell_->faces();
    for (int n = 1; n <= FaceStore::kFaceCount; ++n) {
        const QPixmap face = faces.Face(n);
        EXPECT_EQ(face.devicePixelRatio(), kRatio) << n;
        EXPECT_EQ(DifferingPixels(face.toImage(), ButtonFace(n, 2)), 0) << n;
    }
}

// The windows' icon at the design's 32 logical pixels is the 64-pixel picture drawn for that
// size, not the 32-pixel one scaled up.
TEST_F(HighDensityTest, TheIconAtItsDesignSizeIsThePictureDrawnForTwiceThePixels) {
    const QPixmap shown = W().windowIcon().pixmap(QSize(kIconDesignSize, kIconDesignSize));
    EXPECT_EQ(shown.devicePixelRatio(), kRatio);
    EXPECT_EQ(DifferingPixels(shown.toImage(), ProgramIconImage(2 * kIconDesignSize)), 0);
}

// Save As writes the design's picture at the canvas's logical size: the file a screen of ratio
// 1 writes for the same maze.
TEST_F(HighDensityTest, SaveAsWritesThePictureOfTheLogicalSize) {
    InitializeAndBuild(40, 30);
    Pick(Command::ShowSolution, Origin::Menu);
    const QString target = QString::fromStdString(Path("maze.bmp"));
    answerer_->onFileDialog = [&](QFileDialog& d) {
        d.selectFile(target);
        QMetaObject::invokeMethod(&d, "accept");
    };
    Pick(Command::SaveAs, Origin::Menu);
    ASSERT_TRUE(QFile::exists(target));
    const QImage saved(target, "bmp");
    ASSERT_EQ(saved.size(), QSize(377, 369));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), DesignPicture(true));
}

// The page is drawn in the printer's own resolution: the screen's density changes nothing on it.
TEST_F(HighDensityTest, PrintingPutsTheWallsWhereThePagePlacementDoes) {
    InitializeAndBuild(12, 9);
    const QImage before = Canvas();
    Pick(Command::Print, Origin::Menu);
    const QString pdf = QString::fromStdString(Path("printed.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    const QImage page = RenderPdf(pdf);
    ASSERT_FALSE(page.isNull());

    RecordingPrinterPort recording;
    NullEffects fx;
    AlertsRecorder alerts;
    PrintMaze(S(), fx, recording, alerts);
    ASSERT_EQ(recording.pages.size(), 1u);
    PageMapping map;
    map.originPoints = PageLayoutFor({}).paintRect(QPageLayout::Point).topLeft();
    ExpectLinesShown(page, map, recording.pages[0].OfKind(DrawCall::Line));
    ExpectCellsBlankAway(page, map, S().gridRows, S().gridColumns, 2 * S().cellWidth,
                         2 * S().cellHeight);
    EXPECT_EQ(Canvas(), before);
}

}  // namespace
}  // namespace qw::test
