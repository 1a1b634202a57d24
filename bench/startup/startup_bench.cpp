// From start to the first window painted: the program against a plain Qt program that shows the
// same first window (the reference of the ratio), and against a bare Qt window, each started as
// a process many times on an X server of the benchmark's own. The program runs in a working
// directory of its own whose settings file has the sound off, so that nothing but the start-up
// itself is timed; its first window is whichever it shows first. The bare window has the size
// and the place of the program's first window. A third row times the bare window with one line
// of text, the floor of any first window with text.
//
// Each repetition is one start; the rows to compare are the medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/startup/first_paint.h"

namespace {

using qw::bench::FirstPaint;

constexpr double kLimitSeconds = 20;
constexpr int kStarts = 31;

qw::bench::PrivateXServer* server = nullptr;
// The program timed: this build's, or another given as --program=PATH (to compare two builds).
std::string programPath = QW_PROGRAM_PATH;
std::string workingDir;
int firstWidth = 400;
int firstHeight = 300;
int firstLeft = 0;
int firstTop = 0;
// The text of the reference window with text: one line, as long as the splash's title.
constexpr char kReferenceText[] = "Quirkwall 4.0r";

// The settings of a user who has switched the sound off: the seven lines of the settings file.
constexpr char kSoundOffSettings[] =
    "Quirkwall 4_0 ini file\r\nQuirkwall maze generator\r\n 6645 \r\n 9575 \r\n 30 \r\n 30 \r\n"
    " 0 \r\n";

// The time to the first paint is the row's time; the time to the window's mapping is the
// counter mapped_ms, and the time to its last drawing before it settled (the program's splash
// with its logos, which it draws after its first paint) the counter settled_ms.
void Time(benchmark::State& state, const std::vector<std::string>& argv) {
    double mappedMs = 0;
    double settledMs = 0;
    for (auto _ : state) {
        const auto paint =
            qw::bench::TimeToFirstPaint(server->display(), argv, workingDir, kLimitSeconds);
        if (!paint) {
            state.SkipWithError("no window was painted");
            return;
        }
        state.SetIterationTime(paint->seconds);
        mappedMs = paint->mappedSeconds * 1000;
        settledMs = paint->settledSeconds * 1000;
    }
    state.counters["mapped_ms"] = mappedMs;
    state.counters["settled_ms"] = settledMs;
}

// Each row: one start per repetition; its median, and its fastest and slowest start.
void StartsOfOneProgram(benchmark::internal::Benchmark* b) {
    b->UseManualTime()
        ->Iterations(1)
        ->Repetitions(kStarts)
        ->ReportAggregatesOnly()
        ->ComputeStatistics(
            "min",
            [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics(
            "max",
            [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->Unit(benchmark::kMillisecond);
}

// The reference windows take the size and the place of the program's first window, so that
// the server has as much to show, and the pointer is over both or neither.
std::vector<std::string> ReferenceWindow() {
    return {QW_BARE_WINDOW_PATH, std::to_string(firstWidth), std::to_string(firstHeight),
            std::to_string(firstLeft), std::to_string(firstTop)};
}

void BM_StartToFirstPaint_Program(benchmark::State& state) { Time(state, {programPath}); }
BENCHMARK(BM_StartToFirstPaint_Program)->Apply(StartsOfOneProgram);

void BM_StartToFirstPaint_BareWindow(benchmark::State& state) { Time(state, ReferenceWindow()); }
BENCHMARK(BM_StartToFirstPaint_BareWindow)->Apply(StartsOfOneProgram);

// The reference of the ratio: the same first window made the plain way, at the same place.
void BM_StartToFirstPaint_PlainSplash(benchmark::State& state) {
    Time(state, {QW_PLAIN_SPLASH_PATH, std::to_string(firstLeft), std::to_string(firstTop)});
}
BENCHMARK(BM_StartToFirstPaint_PlainSplash)->Apply(StartsOfOneProgram);

// The floor of any first window that shows text.
void BM_StartToFirstPaint_BareWindowWithText(benchmark::State& state) {
    std::vector<std::string> argv = ReferenceWindow();
    argv.push_back(kReferenceText);
    Time(state, argv);
}
BENCHMARK(BM_StartToFirstPaint_BareWindowWithText)->Apply(StartsOfOneProgram);

}  // namespace

int main(int argc, char** argv) {
    const std::string programFlag = "--program=";
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).rfind(programFlag, 0) != 0) continue;
        programPath = std::string(argv[i]).substr(programFlag.size());
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        break;
    }
    char dirTemplate[] = "/tmp/quirkwall-startup-XXXXXX";
    if (!mkdtemp(dirTemplate)) return 1;
    workingDir = dirTemplate;
    std::ofstream(workingDir + "/Quirkwall ini.ini", std::ios::binary) << kSoundOffSettings;

    auto x = std::make_unique<qw::bench::PrivateXServer>();
    if (x->display().empty()) {
        std::fprintf(stderr, "the X server did not start\n");
        return 1;
    }
    server = x.get();
    // One start of the program, not counted, to learn the size of its first window (and to
    // let the system's file cache hold what every start reads).
    if (const auto first =
            qw::bench::TimeToFirstPaint(x->display(), {programPath}, workingDir, kLimitSeconds)) {
        firstWidth = first->width;
        firstHeight = first->height;
        firstLeft = first->x;
        firstTop = first->y;
    }
    benchmark::AddCustomContext(
        "first window", std::to_string(firstWidth) + " x " + std::to_string(firstHeight) + " at " +
                            std::to_string(firstLeft) + ", " + std::to_string(firstTop));
    // The starts of all rows are taken in a shuffled order, so that a change in the machine's
    // load during the run falls on every row alike, not on the row that runs at that time.
    std::vector<char*> args(argv, argv + argc);
    const std::string interleavingFlag = "--benchmark_enable_random_interleaving";
    std::string interleaving = interleavingFlag + "=true";
    if (std::none_of(args.begin(), args.end(),
                     [&](const char* a) { return std::string(a).rfind(interleavingFlag, 0) == 0; }))
        args.push_back(interleaving.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    x.reset();
    std::remove((workingDir + "/Quirkwall ini.ini").c_str());
    rmdir(workingDir.c_str());
    return 0;
}
