// The program as a benchmark runs it, and the rows about one pass of its event loop.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <string>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "settings/settings_file.h"
#include "shell/application.h"
#include "shell/yield_events.h"

namespace qw::bench {

class QuietAlerts : public Alerts {
  public:
    void Beep() override {}
    void Message(const std::string&, const std::string&) override {}
};

// The program as it stands once the splash has closed: the main window open, the settings file
// of a first run in a folder of its own, its messages unanswered.
class RunningShell {
  public:
    RunningShell() : shell_(Parts(quiet_)) {
        shell_.setSettingsFile(settingsDir_.filePath(QString::fromLatin1(kSettingsFileName)));
        shell_.Start();
        shell_.splash()->close();
    }
    Shell& operator*() { return shell_; }
    Shell* operator->() { return &shell_; }

  private:
    static ShellParts Parts(QuietAlerts& alerts) {
        ShellParts parts;
        parts.alerts = &alerts;
        return parts;
    }
    QTemporaryDir settingsDir_;
    QuietAlerts quiet_;
    Shell shell_;
};

// One pass of a pause (YieldEvents(1)) with the program's main window open and nothing pending.
inline void EmptyPasses(benchmark::State& state) {
    RunningShell running;
    // Whatever the start left pending is handled before the measured passes.
    QApplication::processEvents();
    for (auto _ : state) YieldEvents(1);
    if (!AnyWindowOpen()) state.SkipWithError("no window was open");
}

// The least a pass of the event loop does: one poll of its wake-up descriptor that returns at
// once.
inline void PollsOfAWakeUp(benchmark::State& state) {
    const int wakeUp = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    pollfd fd{wakeUp, POLLIN, 0};
    const timespec zero{0, 0};
    for (auto _ : state) benchmark::DoNotOptimize(ppoll(&fd, 1, &zero, nullptr));
    close(wakeUp);
}

}  // namespace qw::bench
