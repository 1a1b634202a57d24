// Form2 as it loads: caption, place, controls in their places, menus, faces, bevel frames.
#include <QMenu>
#include <QMenuBar>

#include "assets/button_faces.h"
#include "shell/canvas_view.h"
#include "shell/form_image.h"
#include "tests/shell/shell_fixture.h"
#include "widgets/widget_parts.h"

namespace qw::test {
namespace {

// Adds nothing to ShellTest; the name only groups the tests. Each test gets its own Shell, started
// from the default settings file in a temporary directory, with the splash already closed and the
// log cleared, so W() and S() show the program before any command was given.
class MainWindowTest : public ShellTest {};

TEST_F(MainWindowTest, LoadsWithItsCaptionPlaceAndReleasedFaces) {
    EXPECT_EQ(W().windowTitle(), "Quirkwall 4.0");
    EXPECT_TRUE(W().isVisible());
    EXPECT_EQ(S().isBuilt, 0);
    EXPECT_EQ(S().isInitialized, 0);
    EXPECT_EQ(S().solutionStale, 1);
    // The default settings file ends in " 1 ", the sound switch.
    EXPECT_EQ(S().soundOn, 1);
    // 30 twips = 2 pixels at 96 dpi; 9575 x 6645 twips = 638 x 443 pixels.
    EXPECT_EQ(W().pos(), QPoint(2, 2));
    // 9575 / 15 is 638.33, so the width drops its fraction; 6645 / 15 is exactly 443.
    EXPECT_EQ(W().size(), QSize(638, 443));
    EXPECT_FALSE(W().windowIcon().isNull());
    for (const ToolbarButton& b : kToolbarButtons) {
        ImageButton* button = W().button(b.command);
        // Ends the test on a missing button, since the next lines dereference the pointer.
        ASSERT_NE(button, nullptr) << b.image;
        EXPECT_EQ(button->face(), b.releasedFace) << b.image;
        EXPECT_EQ(button->pixmap().toImage(), shell_->faces().Face(b.releasedFace).toImage());
        EXPECT_EQ(W().findChild<QLabel*>(QString::fromLatin1(b.label))->text(),
                  QString::fromLatin1(b.caption));
    }
}

TEST_F(MainWindowTest, HiddenFaceStoreHoldsFaceNAsItsPictureN) {
    const FaceStore& store = shell_->faces();
    EXPECT_EQ(store.objectName(), "graForm1");
    EXPECT_FALSE(store.isVisible());
    for (int n = 1; n <= FaceStore::kFaceCount; ++n) {
        // QImage equality also compares the pixel format, so both sides are brought to RGB32
        // first.
        const QImage face = store.Face(n).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(face, ButtonFace(n).convertToFormat(QImage::Format_RGB32)) << "face " << n;
        // Equal cache keys mean the label shares the very pixmap that Face(n) returns; a separate
        // pixmap with the same pixels would have another key.
        EXPECT_EQ(store.findChild<QLabel*>(QStringLiteral("Image%1").arg(n))->pixmap().cacheKey(),
                  store.Face(n).cacheKey());
    }
    // Faces are numbered from 1, so 0 is already outside the range, as is 25 at the other end;
    // both give a null pixmap.
    EXPECT_TRUE(store.Face(0).isNull());
    EXPECT_TRUE(store.Face(25).isNull());
}

TEST_F(MainWindowTest, ControlsKeepTheirPlacesInPixelsWhenTheWindowIsResized) {
    // Places in twips from the window's table, divided by 15 (96 dpi).
    const struct {
        const char* name;
        QRect place;
    } controls[] = {
        {"Picture1", {248, 0, 377, 369}}, {"Label8", {24, 296, 193, 17}},
        {"Label10", {24, 344, 193, 17}},  {"Image5", {32, 37, 33, 33}},
        {"Image9", {176, 229, 33, 33}},   {"Label6", {152, 81, 81, 17}},
        {"Label15", {176, 209, 33, 17}},
    };
    // The size at loading, then one too small for Picture1, which reaches to x = 248 + 377 = 625,
    // then one with room to spare. A layout that moved or stretched controls would show at the
    // second or third.
    for (QSize size : {QSize(638, 443), QSize(300, 200), QSize(1000, 800)}) {
        W().resize(size);
        QCoreApplication::processEvents();
        for (const auto& c : controls) {
            QWidget* w = W().findChild<QWidget*>(QString::fromLatin1(c.name));
            ASSERT_NE(w, nullptr) << c.name;
            EXPECT_EQ(w->geometry(), c.place) << c.name << " at " << size.width();
        }
    }
}

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrderWithoutShortcutKeys) {
    std::vector<std::string> seen;
    for (QAction* top : W().menuBar()->actions()) {
        seen.push_back(top->text().toStdString());
        // Flattens the menus into one list: a title stands alone, an item is "name=text" and a
        // separator "name=-".
        for (QAction* item : top->menu()->actions()) {
            seen.push_back(item->objectName().toStdString() + "=" +
                           (item->isSeparator() ? "-" : item->text().toStdString()));
            // The & in a text marks a menu mnemonic, which is not a shortcut and does not count
            // here.
            EXPECT_TRUE(item->shortcut().isEmpty()) << item->objectName().toStdString();
        }
    }
    const std::vector<std::string> expected = {
        "&File",
        "menunew=&New",
        "menusave=&Save As...",
        "dum1=-",
        "menuprint=&Print Maze",
        "menuwithout=Print &with Solution",
        "dum2=-",
        "menuexit=&Exit",
        "&Maze",
        "menuinit=&Initialize",
        "menubuild=&Build Maze",
        "menusol=Show &Solution",
        "dum4=-",
        "menutrash=&Trash",
        "&Help",
        "ordmen=&Ordering",
        "dum5=-",
        "menuabout=&About Quirkwall ",
        "contmenu=&Contacting Author",
        "dum9=-",
        "menufeat=Help with &Features",
    };
    // Comparing whole lists makes a missing, extra, renamed or moved item fail, down to the space
    // that ends "&About Quirkwall ".
    EXPECT_EQ(seen, expected);
}

TEST_F(MainWindowTest, BevelFramesAreDrawnOnTheWindowAndSurviveRepainting) {
    const QColor dark(128, 128, 128), light(255, 251, 240);
    // Grabs afresh on each call, so a later call sees what was painted since.
    auto at = [&](int xTwips, int yTwips) {
        return W().formImage().grab().toImage().pixelColor(xTwips / 15, yTwips / 15);
    };
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 3; ++column) {
            SCOPED_TRACE(testing::Message() << "frame " << row << "," << column);
            // Frames repeat every 1080 twips (72 pixels) across and 960 twips (64 pixels) down
            // from (16, 16). Frame 4,3 starts at x = 2400, y = 3120 twips, which is pixel (160,
            // 208).
            const int x = 240 + 1080 * (column - 1), y = 240 + 960 * (row - 1);
            EXPECT_EQ(at(x + 300, y), dark);         // top
            EXPECT_EQ(at(x, y + 450), dark);         // left
            EXPECT_EQ(at(x + 300, y + 855), light);  // bottom
            // 960 / 15 = 64 and 975 / 15 = 65 are neighbouring pixels, so this check and the next
            // pin the right edge's outer side to one column.
            EXPECT_EQ(at(x + 960, y + 450), light);  // right, at x + 960
            EXPECT_NE(at(x + 975, y + 450), light);  // not at x + 975
        }
    }
    // Shrunk and grown again, the window repaints the frames from its image.
    W().resize(100, 100);
    // Repaints wait for the event loop; without this the shrinking and growing could merge into a
    // single repaint.
    QCoreApplication::processEvents();
    W().resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(at(240 + 300, 240), dark);
}

TEST_F(MainWindowTest, ProgressWindowHasItsCaptionTextAndStatusLabel) {
    ProgressWindow& p = shell_->progressWindow();
    EXPECT_EQ(p.objectName(), "form6");
    EXPECT_EQ(p.windowTitle(), "One Moment Please...");
    EXPECT_EQ(p.Status(), "Status:");
    EXPECT_FALSE(p.isVisible());
    EXPECT_FALSE(p.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(p.findChild<QLabel*>("Label1")->text(),
              "Please wait while Quirkwall is working on the task.  This may take a minute or so "
              "(depending on the speed of your computer).");
}

TEST_F(MainWindowTest, YieldEventsRunsItsPassesAndStopsWhenNoWindowIsOpen) {
    int passes = 0;
    QTimer counter;
    // A timer with interval 0 fires whenever the event loop runs, so its count stands for the
    // passes made.
    counter.setInterval(0);
    QObject::connect(&counter, &QTimer::timeout, [&] { ++passes; });
    counter.start();
    shell_->effects().YieldEvents(40);
    EXPECT_GE(passes, 40);

    // SetUp closed the splash, so hiding the main window leaves no window open.
    W().hide();
    passes = 0;
    shell_->effects().YieldEvents(40);
    // One firing is allowed, for events handled before the call stops.
    EXPECT_LE(passes, 1);
}

// How long a paced repaint may take on a busy machine: many refresh intervals.
constexpr int kRefreshWaitMs = kRefreshMilliseconds * 200;

TEST_F(MainWindowTest, CanvasBoxAndStatusLabelCatchUp) {
    InitializeAndBuild(16, 12);
    const QRect inside = W().canvasView().contentsRect();
    const QImage expected =
        Canvas().copy(QRect(QPoint(0, 0), inside.size())).convertToFormat(QImage::Format_RGB32);
    // The grab includes the view's frame, so it is cut to the contents rectangle; `expected` is
    // the canvas's top left corner at that same size.
    const auto shown = [&] {
        return W().canvasView().grab().toImage().convertToFormat(QImage::Format_RGB32).copy(inside);
    };
    (void)QTest::qWaitFor([&] { return shown() == expected; }, kRefreshWaitMs);
    // The wait's own result is dropped; this last comparison decides and reports.
    EXPECT_EQ(shown(), expected);

    ProgressWindow& p = shell_->progressWindow();
    auto* label = p.findChild<QLabel*>("Label2");
    p.SetStatus("first");
    p.ShowProgress();
    EXPECT_EQ(label->text(), "first");  // up to date as soon as it is shown
    p.SetStatus("second");
    p.SetStatus("third");
    // Status() gives the newest text at once, while the label may lag behind it, so the label is
    // polled below.
    EXPECT_EQ(p.Status(), "third");
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), QString("third"), kRefreshWaitMs);
    p.CloseProgress();
}

// The window manager's close request for a window that has no closing button: the operation
// still owns the window, which stays up until the operation closes it.
TEST_F(MainWindowTest, ProgressWindowStaysOpenWhenTheWindowSystemAsksToCloseIt) {
    ProgressWindow& p = shell_->progressWindow();
    p.ShowProgress();
    // close() sends the window a close event and returns false when the window ignores it.
    EXPECT_FALSE(p.close());
    EXPECT_TRUE(p.isVisible());
    // CloseProgress hides the window although close() was refused just before.
    p.CloseProgress();
    EXPECT_FALSE(p.isVisible());
    p.ShowProgress();
    EXPECT_TRUE(p.isVisible()) << "shown again after its operation closed it";
    p.CloseProgress();
}

}  // namespace
}  // namespace qw::test
