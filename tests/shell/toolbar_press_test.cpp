// Clicks on the toolbar pictures as the window system delivers them: a double click, and a
// flood of clicks arriving faster than the press animations can run.
#include <QMouseEvent>
#include <QWindow>

#include "engine/maze_build.h"
#include "tests/shell/shell_fixture.h"

namespace qw::test {
namespace {

class ToolbarPressTest : public ShellTest {
  protected:
    ImageButton& Button(Command command) {
        ImageButton* button = W().button(command);
        EXPECT_NE(button, nullptr);
        return *button;
    }

    // A double click on the button as the window system reports it: press, release, press,
    // release in quick succession at one place, turned into events by the application.
    void DoubleClick(Command command) {
        ImageButton& button = Button(command);
        const QPoint inWindow = button.mapTo(&W(), QPoint(16, 16));
        QTest::mouseDClick(W().windowHandle(), Qt::LeftButton, {}, inWindow);
    }
};

// Counts how often a button's pressed face is painted after another face: the press animations
// the user sees.
class PressedFaceCounter : public QObject {
  public:
    PressedFaceCounter(ImageButton& button, int pressedFace)
        : button_(button), pressedFace_(pressedFace) {
        button_.installEventFilter(this);
    }
    ~PressedFaceCounter() override { button_.removeEventFilter(this); }
    int presses = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (button_.face() == pressedFace_ && lastPainted_ != pressedFace_) ++presses;
            lastPainted_ = button_.face();
        }
        return false;
    }

  private:
    ImageButton& button_;
    int pressedFace_;
    int lastPainted_ = 0;
};

TEST_F(ToolbarPressTest, DoubleClickOnNewTrashesOnceWithOneClickAndOnePress) {
    InitializeAndBuild(8, 8);
    log_.clear();
    PressedFaceCounter counter(Button(Command::New), FindToolbarButton(Command::New)->pressedFace);
    DoubleClick(Command::New);
    ASSERT_TRUE(CommandsEnded());
    // The second press is part of the double click: no second command, so no refusal for a
    // maze that is gone already.
    EXPECT_EQ(log_, EventLog{"click click1.wav"});
    EXPECT_EQ(S().isBuilt, 0);
    EXPECT_EQ(counter.presses, 1);
}

TEST_F(ToolbarPressTest, DoubleClickOnBuildBuildsOnce) {
    Initialize(20, 20);
    log_.clear();
    // Each build reads the time of day at its start and end: a first build takes 5 s, a
    // second one would take 8 s.
    clock_.seconds = {0, 5, 100, 108};
    DoubleClick(Command::Build);
    ASSERT_TRUE(CommandsEnded());
    EXPECT_EQ(log_, EventLog{"click click1.wav"});
    EXPECT_EQ(S().isBuilt, 1);
    EXPECT_EQ(W().infoLabel(InfoLabel::Time)->text().toStdString(), " Time to build: 5 seconds");
}

TEST_F(ToolbarPressTest, TwoSeparateClicksAreTwoCommands) {
    InitializeAndBuild(8, 8);
    log_.clear();
    Pick(Command::New, Origin::Toolbar);
    Pick(Command::New, Origin::Toolbar);
    EXPECT_EQ(log_, (EventLog{"click click1.wav", "click click1.wav", "beep",
                              std::string("box Error: ") + kRefuseTrash}));
}

// The lowest stack address reached while events are handled, sampled in every pass of event
// processing: how deep the pauses nest.
class StackDepthProbe {
  public:
    StackDepthProbe() {
        char here;
        base_ = reinterpret_cast<std::uintptr_t>(&here);
        lowest_ = base_;
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            char here;
            lowest_ = std::min(lowest_, reinterpret_cast<std::uintptr_t>(&here));
        });
        timer_.start();
    }
    std::size_t deepestBytes() const { return base_ - lowest_; }

  private:
    std::uintptr_t base_;
    std::uintptr_t lowest_;
    QTimer timer_;
};

TEST_F(ToolbarPressTest, TenThousandClicksDuringPressesAreQueuedAndTheProgramCarriesOn) {
    ImageButton& button = Button(Command::Initialize);  // the Dimensions button
    const QPointF at(16, 16);
    StackDepthProbe probe;
    // All the clicks wait in the event queue before the first one is handled, so every one
    // after the first arrives during a press animation.
    constexpr int kClicks = 10000;
    for (int i = 0; i < kClicks; ++i) {
        QCoreApplication::postEvent(
            &button, new QMouseEvent(QEvent::MouseButtonPress, at, button.mapToGlobal(at),
                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            &button, new QMouseEvent(QEvent::MouseButtonRelease, at, button.mapToGlobal(at),
                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    }
    ASSERT_TRUE(CommandsEnded());
    const int clicks = static_cast<int>(std::count(log_.begin(), log_.end(), "click click1.wav"));
    // The first press runs; the others arrive while it runs and wait as one press of the
    // same button.
    EXPECT_GE(clicks, 1);
    EXPECT_LE(clicks, 2);
    EXPECT_FALSE(shell_->commands().busyGuard().busy());
    EXPECT_EQ(shell_->commands().busyGuard().pending(), 0u);
    EXPECT_LT(probe.deepestBytes(), std::size_t{1} << 20);

    // A normal command works afterwards.
    log_.clear();
    Initialize(12, 9);
    Pick(Command::Build, Origin::Toolbar);
    EXPECT_EQ(S().isBuilt, 1);
    // Done's click, then the Build button's.
    EXPECT_EQ(log_, (EventLog{"click click1.wav", "click click1.wav"}));
}

}  // namespace
}  // namespace qw::test
