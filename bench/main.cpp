// The benchmark binary's entry point. Some benchmarks draw on Qt images and windows, so a
// QApplication on the offscreen platform exists for the whole run.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "shell/event_dispatcher.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The same event loop as the program, so that its pauses cost here what they cost there.
    qw::ChooseEventDispatcher();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
