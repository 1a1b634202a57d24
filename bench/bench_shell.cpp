// The Build command as the user runs it: InitializeGrid, then Maze > Build Maze on the real main
// window, with the drawing on the real canvas and the real pauses, on the offscreen platform
// (the binary's main makes the QApplication).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "engine/initialize.h"
#include "settings/settings_file.h"
#include "shell/application.h"

namespace {

class QuietAlerts : public qw::Alerts {
  public:
    void Beep() override {}
    void Message(const std::string&, const std::string&) override {}
};

void BM_BuildCommand(benchmark::State& state) {
    const auto n = static_cast<qw::i16>(state.range(0));
    // The settings file of a first run, in a folder of its own, with its messages unanswered.
    QTemporaryDir settingsDir;
    QuietAlerts quiet;
    qw::ShellParts parts;
    parts.alerts = &quiet;
    qw::Shell shell(parts);
    shell.setSettingsFile(settingsDir.filePath(QString::fromLatin1(qw::kSettingsFileName)));
    shell.Start();
    shell.splash()->close();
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

}  // namespace
