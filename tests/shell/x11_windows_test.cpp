// The windows as an X server holds them, read over a connection of the test's own: the toolbar
// picture during its press, and the hints the dialogs give the window manager.
#include <QProcess>
#include <QScrollBar>

#include "shell/motif_hints.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/x11_screen.h"

namespace qw::test {
namespace {

using namespace std::chrono_literals;

class X11WindowsTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
        ServerMark mark;
        ASSERT_TRUE(mark.PassedThrough(WindowId(W()), kWindowAnswerWait));
    }

    // Clicks made by the X server's test input at the middle of a toolbar button, as a mouse
    // would make them: `xdotool click` with its repeat count and the milliseconds between clicks.
    // Events are handled while the clicks are made.
    void XClicks(const ImageButton& button, int count, int delayMs) {
        const QWidget* window = button.window();
        const QPoint at = button.mapTo(window, QPoint(16, 16));
        QProcess xdotool;
        xdotool.start(
            QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--window"),
             QString::number(WindowId(*window)), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
             QStringLiteral("--delay"), QString::number(delayMs), QStringLiteral("1")});
        ASSERT_TRUE(xdotool.waitForStarted(5000)) << "xdotool is not installed";
        QTRY_VERIFY_WITH_TIMEOUT(xdotool.state() == QProcess::NotRunning, 120000);
        ASSERT_EQ(xdotool.exitCode(), 0);
        // What the server has sent is handled, and the commands it gave have run.
        ServerMark mark;
        ASSERT_TRUE(mark.PassedThrough(WindowId(*window), kWindowAnswerWait))
            << "the program did not take in the clicks";
        ASSERT_TRUE(CommandsEnded()) << "the clicks' commands did not end";
    }
};

TEST_F(X11WindowsTest, PressedFaceIsOnTheScreenDuringEveryPress) {
    // The New button with no maze built: the press, then a refusal that the test answers.
    const ToolbarButton* b = FindToolbarButton(Command::New);
    ImageButton* button = W().button(Command::New);
    const QImage pressed = shell_->faces().Face(b->pressedFace).toImage();
    const QImage released = shell_->faces().Face(b->releasedFace).toImage();
    const QRect area(button->mapTo(&W(), QPoint(0, 0)), pressed.size());
    // About four grabs a frame of a 60 Hz screen.
    ScreenSampler sampler(WindowId(W()), area, {PixelsOf(pressed), PixelsOf(released)}, 4ms);
    enum { kPressed, kReleased };

    sampler.mark = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] { return sampler.Count(kReleased, 0) > 0; },
                                static_cast<int>(kWindowAnswerWait.count())))
        << "the grabs do not show the button's face";
    sampler.mark = -1;
    EXPECT_EQ(sampler.Count(kPressed, 0), 0);

    constexpr int kPresses = 6;
    for (int press = 1; press <= kPresses; ++press) {
        sampler.mark = press;
        Pick(Command::New, Origin::Toolbar);
        sampler.mark = -1;
        QTest::qWait(20);
    }
    for (int press = 1; press <= kPresses; ++press)
        EXPECT_GE(sampler.Count(kPressed, press), 1) << "press " << press;
    EXPECT_EQ(std::count(log_.begin(), log_.end(), std::string("beep")), kPresses);
}

TEST_F(X11WindowsTest, DoubleClickIsOneCommandAndTwoClicksAreTwo) {
    InitializeAndBuild(8, 8);
    log_.clear();
    XClicks(*W().button(Command::New), 2, 40);
    EXPECT_EQ(log_, EventLog{"click click1.wav"});
    EXPECT_EQ(S().isBuilt, 0);

    // Farther apart than a double click: two commands, the second one refused.
    InitializeAndBuild(8, 8);
    log_.clear();
    XClicks(*W().button(Command::New), 2, 1000);
    EXPECT_EQ(log_, (EventLog{"click click1.wav", "click click1.wav", "beep",
                              std::string("box Error: ") + kRefuseTrash}));
}

TEST_F(X11WindowsTest, TenThousandClicksFromTheServerLeaveTheProgramWorking) {
    XClicks(*W().button(Command::Initialize), 10000, 0);
    EXPECT_FALSE(shell_->commands().busyGuard().busy());
    log_.clear();
    Initialize(12, 9);
    Pick(Command::Build, Origin::Toolbar);
    EXPECT_EQ(S().isBuilt, 1);
    EXPECT_EQ(log_, (EventLog{"click click1.wav", "click click1.wav"}));
}

// A decoration that the Motif hints leave unnamed is the window manager's choice, which is a
// full title bar with its window menu.
using namespace motif;

void ExpectNoCloseBox(const QWidget& window) {
    X11Connection x;
    ASSERT_TRUE(x.ok());
    const auto hints = x.Property(WindowId(window), motif::kProperty);
    ASSERT_TRUE(hints.has_value()) << window.objectName().toStdString();
    ASSERT_GE(hints->size(), 3u);
    const std::uint32_t flags = (*hints)[0];
    const std::uint32_t functions = (*hints)[1];
    const std::uint32_t decorations = (*hints)[2];
    // Moved only: no close, and a fixed border.
    EXPECT_TRUE(flags & kHintsFunctions);
    EXPECT_FALSE(functions & kFunctionAll);
    EXPECT_FALSE(functions & kFunctionClose);
    EXPECT_FALSE(functions & kFunctionResize);
    // A title bar without a window menu or buttons.
    EXPECT_TRUE(flags & kHintsDecorations);
    EXPECT_FALSE(decorations & kDecorationAll);
    EXPECT_TRUE(decorations & kDecorationTitle);
    EXPECT_FALSE(decorations & (kDecorationMenu | kDecorationMinimize | kDecorationMaximize));
}

TEST_F(X11WindowsTest, DimensionsDialogAndProgressWindowAskForNoCloseBox) {
    DimensionsDialog* dialog = OpenDimensions();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ExpectNoCloseBox(*dialog);
    // Opened a second time, after a close: a new window, hinted again.
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    dialog = OpenDimensions();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    ExpectNoCloseBox(*dialog);

    ProgressWindow& progress = shell_->progressWindow();
    progress.ShowProgress();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
    ExpectNoCloseBox(progress);
    progress.CloseProgress();
}

TEST_F(X11WindowsTest, DimensionsDialogClosedByTheWindowManagerIsCancel) {
    Initialize(10, 8);
    ASSERT_EQ(S().gridColumns, 10);
    DimensionsDialog* dialog = OpenDimensions();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->widthBar()->setValue(25);
    dialog->heightBar()->setValue(31);
    log_.clear();

    X11Connection x;
    ASSERT_TRUE(x.ok());
    x.AskToClose(WindowId(*dialog));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shell_->dimensionsDialog() == nullptr; },
                                static_cast<int>(kWindowAnswerWait.count())))
        << "the dialog did not close when asked";

    // As Cancel: the sizes the bars gave stay, the grid keeps its size; no click, as with
    // every close box.
    EXPECT_EQ(S().mazeWidth, 25);
    EXPECT_EQ(S().mazeHeight, 31);
    EXPECT_EQ(S().gridColumns, 10);
    EXPECT_EQ(S().gridRows, 8);
    EXPECT_TRUE(log_.empty());
    dialog = OpenDimensions();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->widthBar()->value(), 25);
    EXPECT_EQ(dialog->heightBar()->value(), 31);
}

}  // namespace
}  // namespace qw::test
