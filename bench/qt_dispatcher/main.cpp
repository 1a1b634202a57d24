// The pass of the event loop on Qt's plain Unix dispatcher, for comparison with the program's own
// (BM_EmptyPass in quirkwall_bench). A process of its own: the main thread's dispatcher is
// chosen once, before the application is made.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/running_shell.h"
#include "shell/event_dispatcher.h"

namespace {

void BM_EmptyPassQtDispatcher(benchmark::State& state) { qw::bench::EmptyPasses(state); }
BENCHMARK(BM_EmptyPassQtDispatcher)->Unit(benchmark::kNanosecond);

void BM_Ppoll(benchmark::State& state) { qw::bench::PollsOfAWakeUp(state); }
BENCHMARK(BM_Ppoll)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qw::ChooseQtEventDispatcher();
    QApplication app(argc, argv);
    if (qw::RunsOnLeanEventDispatcher()) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
