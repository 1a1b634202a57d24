// The Build command as the user runs it: InitializeGrid, then Maze > Build Maze on the real main
// window, with the drawing on the real canvas and the real pauses, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "application.h"
#include "event_dispatcher.h"

namespace {

// The program picks its event dispatcher before it makes its QApplication; so does this binary,
// before main() runs, so that the pauses below cost what they cost in the program.
const bool kDispatcherChosen = [] {
    qw::ChooseEventDispatcher();
    return true;
}();

// The benchmark binary may already run a QApplication; otherwise one is made on first use.
void EnsureApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quirkwall_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

void BM_BuildCommand(benchmark::State& state) {
    EnsureApplication();
    const auto n = static_cast<qw::i16>(state.range(0));
    qw::Shell shell;
    shell.Start();
    shell.state().mazeWidth = n;
    shell.state().mazeHeight = n;
    for (auto _ : state) {
        qw::InitializeGrid(shell.state(), shell.effects());
        shell.commands().Invoke("menubuild");
        benchmark::DoNotOptimize(shell.state().exitRow);
    }
    if (shell.state().isBuilt != 1) state.SkipWithError("the build did not run");
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_BuildCommand)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

}  // namespace
