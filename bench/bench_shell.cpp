// The Build command as the user runs it: InitializeGrid, then Maze > Build Maze on the real main
// window, with the drawing on the real canvas and the real pauses, on the offscreen platform
// (the binary's main makes the QApplication).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "shell/application.h"

namespace {

void BM_BuildCommand(benchmark::State& state) {
    const auto n = static_cast<qw::i16>(state.range(0));
    qw::Shell shell;
    shell.Start();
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
