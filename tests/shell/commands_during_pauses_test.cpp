// Commands given while builds run: a random sequence of 2,000 commands from the menus and the
// toolbar, each delivered in a pause of a running build. Each is carried out after what was
// given before it, in order, on the state its forerunners left: the refusals come exactly as a
// model of the life cycle says, the maze is whole at the end, and the program then ends
// normally.
#include <QFileDialog>

#include <random>

#include "engine/maze_build.h"
#include "shell/commands.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/maze_checks.h"

namespace qw::test {
namespace {

constexpr int kCommands = 2000;

enum class Kind {
    Build,
    ShowSolution,
    Trash,
    New,
    Print,
    PrintWithSolution,
    SaveAs,
    InitializeDone
};

struct Given {
    Kind kind;
    Origin origin;
};

// The life cycle as the command table moves it: what each command leaves and what it says.
struct LifeCycleModel {
    bool initialized = true;
    bool built = true;
    int builds = 1;  // the builds carried out, the first one included
    EventLog told;

    void Refuse(const char* text) {
        told.push_back("beep");
        told.push_back(std::string("box Error: ") + text);
    }
    void Carry(const Given& g) {
        switch (g.kind) {
            case Kind::Build:
                if (!initialized) return Refuse(kRefuseBuild);
                built = true;
                ++builds;
                return;
            case Kind::ShowSolution:
                if (!built) Refuse(kRefuseSolution);
                return;
            case Kind::New:
                // File > New clears without a test; the New button refuses like Trash.
                if (g.origin == Origin::Menu) {
                    initialized = built = false;
                    return;
                }
                [[fallthrough]];
            case Kind::Trash:
                if (!built) return Refuse(kRefuseTrash);
                initialized = built = false;
                return;
            case Kind::Print:
            case Kind::PrintWithSolution:
                if (!built) Refuse(kRefusePrint);
                return;
            case Kind::SaveAs:
                if (!built) Refuse(kRefuseSave);
                return;
            case Kind::InitializeDone:
                initialized = true;
                built = false;
                return;
        }
    }
};

Command CommandOf(Kind kind) {
    switch (kind) {
        case Kind::Build:
            return Command::Build;
        case Kind::ShowSolution:
            return Command::ShowSolution;
        case Kind::Trash:
            return Command::Trash;
        case Kind::New:
            return Command::New;
        case Kind::Print:
            return Command::Print;
        case Kind::PrintWithSolution:
            return Command::PrintWithSolution;
        case Kind::SaveAs:
            return Command::SaveAs;
        case Kind::InitializeDone:
            break;
    }
    return Command::Initialize;
}

// Counts the builds that have begun: each shows the progress window with its first text.
class BuildStarts : public QObject {
  public:
    explicit BuildStarts(ProgressWindow& progress) : progress_(progress) {
        progress_.installEventFilter(this);
    }
    ~BuildStarts() override { progress_.removeEventFilter(this); }
    int count = 0;

  private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &progress_ && event->type() == QEvent::Show &&
            progress_.Status().toStdString() == kStatusBuilding)
            ++count;
        return false;
    }
    ProgressWindow& progress_;
};

class CommandsDuringPausesTest : public ShellTest {
  protected:
    bool BuildRunning() {
        const ProgressWindow& progress = shell_->progressWindow();
        if (!progress.isVisible()) return false;
        const std::string status = progress.Status().toStdString();
        return status == kStatusBuilding || status == kStatusThinking || status == kStatusFinishing;
    }

    void Give(const Given& g) {
        given_.push_back(g);
        const int before = model_.builds;
        model_.Carry(g);
        if (model_.builds > before) buildGiven_.push_back(static_cast<int>(given_.size()) - 1);
        if (g.kind == Kind::InitializeDone) {
            Pick(Command::Initialize, Origin::Menu);
            DimensionsDialog* dialog = shell_->dimensionsDialog();
            ASSERT_NE(dialog, nullptr);
            QTest::mouseClick(dialog->doneButton(), Qt::LeftButton);
            return;
        }
        if (g.origin == Origin::Toolbar) ++pressing_;
        Pick(CommandOf(g.kind), g.origin);
        if (g.origin == Origin::Toolbar) --pressing_;
    }

    // One delivery: a random command; and when the build under way is the last one given, a
    // new one, so that builds and their pauses keep coming.
    void Deliver() {
        static constexpr Kind kKinds[] = {
            Kind::Build, Kind::ShowSolution,      Kind::Trash,  Kind::New,
            Kind::Print, Kind::PrintWithSolution, Kind::SaveAs, Kind::InitializeDone};
        const Kind kind = kKinds[std::uniform_int_distribution<int>(0, 7)(random_)];
        // A toolbar press is given only when no other press animation runs, and not while the
        // same press still waits: a repeat would be merged into it. A menu item any time.
        const bool toolbar = kind != Kind::InitializeDone && kind != Kind::Trash &&
                             pressing_ == 0 && !PressWaiting(kind) &&
                             std::bernoulli_distribution(0.4)(random_);
        Give({kind, toolbar ? Origin::Toolbar : Origin::Menu});
        if (model_.builds > starts_->count) return;
        if (!model_.initialized) Give({Kind::InitializeDone, Origin::Menu});
        Give({Kind::Build, Origin::Menu});
    }

    // Whether a toolbar press of `kind` may still wait in the queue. Commands are carried out in
    // the order given, so while a build runs, all that was given before it is done and all that
    // was given after it still waits.
    bool PressWaiting(Kind kind) const {
        const int running = buildGiven_[static_cast<std::size_t>(starts_->count) - 1];
        for (int i = static_cast<int>(given_.size()) - 1; i > running; --i)
            if (given_[i].kind == kind && given_[i].origin == Origin::Toolbar) return true;
        return false;
    }

    std::mt19937 random_{20261218};
    // Where in given_ each build stands that will be carried out; the first one was given
    // before the sequence.
    std::vector<int> buildGiven_{-1};
    LifeCycleModel model_;
    std::vector<Given> given_;
    int pressing_ = 0;
    std::unique_ptr<BuildStarts> starts_;
};

TEST_F(CommandsDuringPausesTest, TwoThousandCommandsAreCarriedOutInOrder) {
    Initialize(40, 30);
    log_.clear();
    starts_ = std::make_unique<BuildStarts>(shell_->progressWindow());
    QTimer deliverer;
    deliverer.setInterval(0);
    int deliveries = 0;
    QObject::connect(&deliverer, &QTimer::timeout, [&] {
        if (static_cast<int>(given_.size()) >= kCommands || !BuildRunning() ||
            QApplication::activeModalWidget())
            return;
        ++deliveries;
        Deliver();
    });
    deliverer.start();
    Pick(Command::Build, Origin::Menu);
    deliverer.stop();
    const int buildsBegun = starts_->count;
    starts_.reset();

    ASSERT_GE(static_cast<int>(given_.size()), kCommands);
    EXPECT_FALSE(shell_->commands().busyGuard().busy());
    EXPECT_EQ(shell_->commands().busyGuard().pending(), 0u);
    // The refusals, and nothing else but clicks, exactly as the model carries the commands
    // out in the order they were given.
    EventLog told;
    for (const std::string& e : log_)
        if (e != "click click1.wav") told.push_back(e);
    EXPECT_EQ(told, model_.told);
    EXPECT_GT(model_.told.size(), 0u) << "no command was ever refused: the model saw no state";
    EXPECT_EQ(buildsBegun, model_.builds);
    EXPECT_EQ(S().isInitialized == 1, model_.initialized);
    EXPECT_EQ(S().isBuilt == 1, model_.built);
    // A maze left built is whole and drawn.
    if (model_.built) {
        EXPECT_EQ(PerfectMazeFault(S()), "");
        EXPECT_GT(BlackPixels(Canvas()), 0);
    }

    // And the program ends normally.
    Pick(Command::Exit, Origin::Menu);
    EXPECT_TRUE(shell_->commands().ended());
    EXPECT_EQ(end_.count, 1);
}

}  // namespace
}  // namespace qw::test
