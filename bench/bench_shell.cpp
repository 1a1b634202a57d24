// The Build command as the user runs it: InitializeGrid, then Maze > Build Maze on the real main
// window, with the drawing on the real canvas and the real pauses, on the offscreen platform
// (the binary's main makes the QApplication).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/initialize.h"
#include "settings/settings_file.h"
#include "shell/application.h"
#include "shell/yield_events.h"

namespace {

class QuietAlerts : public qw::Alerts {
  public:
    void Beep() override {}
    void Message(const std::string&, const std::string&) override {}
};

// The program as it stands once the splash has closed: the main window open, the settings file
// of a first run in a folder of its own, its messages unanswered.
class RunningShell {
  public:
    RunningShell() : shell_(Parts(quiet_)) {
        shell_.setSettingsFile(settingsDir_.filePath(QString::fromLatin1(qw::kSettingsFileName)));
        shell_.Start();
        shell_.splash()->close();
    }
    qw::Shell& operator*() { return shell_; }
    qw::Shell* operator->() { return &shell_; }

  private:
    static qw::ShellParts Parts(QuietAlerts& alerts) {
        qw::ShellParts parts;
        parts.alerts = &alerts;
        return parts;
    }
    QTemporaryDir settingsDir_;
    QuietAlerts quiet_;
    qw::Shell shell_;
};

void BM_BuildCommand(benchmark::State& state) {
    const auto n = static_cast<qw::i16>(state.range(0));
    RunningShell running;
    qw::Shell& shell = *running;
    shell.state().mazeWidth = n;
    shell.state().mazeHeight = n;
    for (auto _ : state) {
        qw::InitializeGrid(shell.state(), shell.effects());
        shell.commands().Invoke(qw::Command::Build, qw::Origin::Menu);
        benchmark::DoNotOptimize(shell.state().exitRow);
    }
    if (!qw::IsBuilt(shell.state())) state.SkipWithError("the build did not run");
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_BuildCommand)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

// One pass of a pause (YieldEvents(1)) with the program's main window open and nothing pending:
// what each of the two thousand passes of a large build costs.
void BM_EmptyPass(benchmark::State& state) {
    RunningShell running;
    // Whatever the start left pending is handled before the measured passes.
    QApplication::processEvents();
    for (auto _ : state) qw::YieldEvents(1);
    if (!qw::AnyWindowOpen()) state.SkipWithError("no window was open");
}
BENCHMARK(BM_EmptyPass)->Unit(benchmark::kNanosecond);

// Reference for a pass: the one system call it cannot do without, a poll of the event loop's
// wake-up descriptor that returns at once.
void BM_Ppoll(benchmark::State& state) {
    const int wakeUp = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    pollfd fd{wakeUp, POLLIN, 0};
    const timespec zero{0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(ppoll(&fd, 1, &zero, nullptr));
    close(wakeUp);
}
BENCHMARK(BM_Ppoll)->Unit(benchmark::kNanosecond);

}  // namespace
