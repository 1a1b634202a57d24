// Commands that arrive during the pauses of a running build or InitializeGrid: delivered as the
// user would (menu items, buttons, the dialog's Done) while the operation is paused.
#include <QFile>

#include "engine/maze_build.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/maze_checks.h"

namespace qw::test {
namespace {

// Delivers commands from inside the pauses of a running operation and checks which wait, which run
// at once and what state is left. A test arms a one-shot helper with the status text to wait for
// and then starts the operation. The helper's timer fires when the operation lets events through
// and notes the guard's state around the delivery; the test reads those notes after the outer
// command returns. The helper has to be armed first, because by the time Pick or Initialize
// returns the pauses are over.
class BusyGuardTest : public ShellTest {};

// Runs `deliver` once, at the first pause in which the progress window shows `status`.
class DuringPause {
  public:
    DuringPause(Shell& shell, std::string status, std::function<void()> deliver)
        : shell_(shell), status_(std::move(status)), deliver_(std::move(deliver)) {
        // An interval of 0 lets the timer fire whenever events are processed, so it gets its turn
        // inside the operation's pauses.
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (done_ || !shell_.progressWindow().isVisible() ||
                shell_.progressWindow().Status().toStdString() != status_)
                return;
            // Set before deliver_ runs, because a delivered press may process events itself; done_
            // and the stopped timer keep the delivery to one.
            done_ = true;
            timer_.stop();
            // Samples one flag of the first cell before anything is delivered; -1 stands for a
            // grid that is not allocated yet.
            gridAtPause =
                shell_.state().grid.allocated() ? shell_.state().grid.Get(Uncarved, 1, 1) : -1;
            wasBusy = shell_.commands().busyGuard().busy();
            deliver_();
            // Counted straight after the delivery, with the operation still paused: 1 means the
            // command was queued, 0 that nothing is waiting.
            pendingAfter = shell_.commands().busyGuard().pending();
        });
        timer_.start();
    }
    bool delivered() const { return done_; }
    bool wasBusy = false;
    std::size_t pendingAfter = 0;
    int gridAtPause = -1;

  private:
    Shell& shell_;
    std::string status_;
    std::function<void()> deliver_;
    QTimer timer_;
    bool done_ = false;
};

// Compared as a whole string, so both spaces after the colon count; without a match delivered()
// stays false.
constexpr const char* kInitializing = "Status:  Initializing Maze...";

TEST_F(BusyGuardTest, SecondBuildDuringABuildWaitsAndThenBuildsAgain) {
    Initialize(40, 40);
    log_.clear();
    // Each build reads the time of day at its start and end: 5 s, then 8 s.
    clock_.seconds = {0, 5, 100, 108};
    QString timeDuringPause;
    DuringPause pause(*shell_, kStatusBuilding, [&] {
        Pick(Command::Build, Origin::Toolbar);
        timeDuringPause = W().infoLabel(InfoLabel::Time)->text();
    });
    Pick(Command::Build, Origin::Menu);
    ASSERT_TRUE(pause.delivered());
    EXPECT_TRUE(pause.wasBusy);
    EXPECT_EQ(pause.pendingAfter, 1u);
    EXPECT_EQ(timeDuringPause, "");  // nothing finished inside the first build
    // The second build has replaced the label: 108 - 100 = 8, where the first gave 5 - 0 = 5.
    EXPECT_EQ(W().infoLabel(InfoLabel::Time)->text(), " Time to build: 8 seconds");
    EXPECT_EQ(shell_->commands().busyGuard().pending(), 0u);
    EXPECT_EQ(PerfectMazeFault(S()), "");
    EXPECT_EQ(log_, EventLog{"click click1.wav"});  // the button clicked at once
    EXPECT_FALSE(shell_->progressWindow().isVisible());
}

// New waits for the build, so the time label is filled first; the clear then takes away the
// drawing and both life cycle flags but leaves the label.
TEST_F(BusyGuardTest, NewDuringABuildTrashesTheFinishedMaze) {
    Initialize(40, 40);
    DuringPause pause(*shell_, kStatusBuilding, [&] { Pick(Command::New, Origin::Menu); });
    Pick(Command::Build, Origin::Menu);
    ASSERT_TRUE(pause.delivered());
    EXPECT_FALSE(W().infoLabel(InfoLabel::Time)->text().isEmpty());  // the build finished
    EXPECT_EQ(S().isBuilt, 0);
    EXPECT_EQ(S().isInitialized, 0);
    EXPECT_EQ(BlackPixels(Canvas()), 0);
}

TEST_F(BusyGuardTest, DoneDuringABuildReinitializesAfterIt) {
    Initialize(40, 40);
    DimensionsDialog* d = OpenDimensions();
    d->widthBar()->setValue(20);
    d->heightBar()->setValue(9);
    DuringPause pause(*shell_, kStatusBuilding,
                      [&] { QTest::mouseClick(d->doneButton(), Qt::LeftButton); });
    Pick(Command::Build, Origin::Menu);
    ASSERT_TRUE(pause.delivered());
    EXPECT_EQ(pause.pendingAfter, 1u);
    EXPECT_FALSE(W().infoLabel(InfoLabel::Time)->text().isEmpty() && S().gridColumns == 40);
    EXPECT_EQ(S().gridColumns, 20);
    EXPECT_EQ(S().gridRows, 9);
    EXPECT_EQ(S().isBuilt, 0);
    EXPECT_EQ(S().isInitialized, 1);
    EXPECT_EQ(shell_->dimensionsDialog(), nullptr);
    // Every flag at 1 is a freshly initialised grid, so none of the first build's carving is left
    // in it.
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 20; ++c)
            for (int k = 1; k <= kFlagCount; ++k) ASSERT_EQ(S().grid.Get(k, r, c), 1);
}

TEST_F(BusyGuardTest, ExitDuringABuildEndsTheProgramOnceTheBuildIsDone) {
    Initialize(40, 40);
    int endsDuringBuild = -1;
    DuringPause pause(*shell_, kStatusBuilding, [&] {
        Pick(Command::Exit, Origin::Menu);
        W().close();  // the close box as well: the window stays until the exit runs
        endsDuringBuild = end_.count;
    });
    Pick(Command::Build, Origin::Menu);
    ASSERT_TRUE(pause.delivered());
    // Two requests to end arrive in the pause, the menu item and the close box; neither ends the
    // program there, and together they end it once.
    EXPECT_EQ(endsDuringBuild, 0);
    EXPECT_EQ(end_.count, 1);
    EXPECT_EQ(S().isBuilt, 1);
    EXPECT_EQ(PerfectMazeFault(S()), "");
}

TEST_F(BusyGuardTest, BuildDuringInitializeGridRunsOnTheFinishedGrid) {
    DuringPause pause(*shell_, kInitializing, [&] { Pick(Command::Build, Origin::Menu); });
    Initialize(30, 25);
    ASSERT_TRUE(pause.delivered());
    EXPECT_EQ(pause.gridAtPause, 0);  // the new grid was still all 0 during the pause
    EXPECT_EQ(pause.pendingAfter, 1u);
    EXPECT_EQ(S().isBuilt, 1);
    EXPECT_EQ(S().gridColumns, 30);
    EXPECT_EQ(PerfectMazeFault(S()), "");
    // A refusal would add a beep and a box, so either accepted log shows that the waiting Build
    // found the grid initialised.
    EXPECT_TRUE(log_.empty() || log_ == EventLog{"click click1.wav"});
}

TEST_F(BusyGuardTest, SecondDoneDuringInitializeGridReplacesTheGridAfterwards) {
    DimensionsDialog* d = OpenDimensions();
    d->widthBar()->setValue(12);
    DuringPause pause(*shell_, kInitializing, [&] {
        // The dialog is still open while the first Done initialises, so its bars can be moved and
        // Done clicked again; the second request decides the final size.
        d->widthBar()->setValue(50);
        d->heightBar()->setValue(45);
        QTest::mouseClick(d->doneButton(), Qt::LeftButton);
    });
    QTest::mouseClick(d->doneButton(), Qt::LeftButton);
    ASSERT_TRUE(pause.delivered());
    EXPECT_EQ(S().gridColumns, 50);
    EXPECT_EQ(S().gridRows, 45);
    EXPECT_EQ(S().cellWidth, 5200 / 50);
    for (int r = 1; r <= 45; ++r)
        for (int c = 1; c <= 50; ++c)
            for (int k = 1; k <= kFlagCount; ++k) ASSERT_EQ(S().grid.Get(k, r, c), 1);
    Pick(Command::Build, Origin::Menu);
    EXPECT_EQ(PerfectMazeFault(S()), "");
}

TEST_F(BusyGuardTest, ExitAndTrashDuringInitializeGridWaitForIt) {
    DuringPause pause(*shell_, kInitializing, [&] {
        Pick(Command::Trash, Origin::Menu);  // refused after the initialisation: nothing is built
        Pick(Command::Exit, Origin::Toolbar);
    });
    Initialize(20, 20);
    ASSERT_TRUE(pause.delivered());
    EXPECT_EQ(end_.count, 1);
    EXPECT_EQ(S().isInitialized, 1);
    EXPECT_EQ(S().grid.Get(Unsearched, 20, 20), 1);
    const std::string refusal = std::string("box Error: ") + kRefuseTrash;
    EXPECT_NE(std::find(log_.begin(), log_.end(), refusal), log_.end());
}

TEST_F(BusyGuardTest, WindowCommandsRunAtOnceDuringABuild) {
    Initialize(40, 40);
    DimensionsDialog* opened = nullptr;
    DuringPause pause(*shell_, kStatusBuilding, [&] {
        Pick(Command::Initialize, Origin::Menu);
        // Read inside the pause, because a dialog seen only after Pick returns could also have
        // come from a queued command.
        opened = shell_->dimensionsDialog();
    });
    Pick(Command::Build, Origin::Menu);
    ASSERT_TRUE(pause.delivered());
    EXPECT_NE(opened, nullptr);
    EXPECT_EQ(pause.pendingAfter, 0u);
}

}  // namespace
}  // namespace qw::test
