// The Build command as the user runs it: InitializeGrid, then Maze > Build Maze on the real main
// window, with the drawing on the real canvas and the real pauses, on the offscreen platform
// (the binary's main makes the QApplication).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/running_shell.h"
#include "engine/initialize.h"
#include "shell/application.h"
#include "shell/yield_events.h"

namespace {

void BM_BuildCommand(benchmark::State& state) {
    const auto n = static_cast<qw::i16>(state.range(0));
    qw::bench::RunningShell running;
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
// what each of the two thousand passes of a large build costs, on Qt's event dispatcher.
void BM_EmptyPass(benchmark::State& state) { qw::bench::EmptyPasses(state); }
BENCHMARK(BM_EmptyPass)->Unit(benchmark::kNanosecond);

// Reference for a pass: one ppoll of an eventfd that returns at once.
void BM_Ppoll(benchmark::State& state) { qw::bench::PollsOfAWakeUp(state); }
BENCHMARK(BM_Ppoll)->Unit(benchmark::kNanosecond);

}  // namespace
