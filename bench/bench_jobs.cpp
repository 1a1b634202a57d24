// quirkwall-make on one job against the same run on every processor: mazes of the largest size
// with their answers, into one PDF and into a file each. Both rows write the same bytes. Run
// with --benchmark_repetitions and --benchmark_enable_random_interleaving, so that other work
// on the machine falls on both rows alike. One PDF is drawn in parts of a few pages each, which
// the jobs share: its rows make enough mazes for a part on every processor several times over.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdio>

#include "bench/make_runs.h"
#include "cli/make_command.h"
#include "cli/make_options.h"
#include "cli/ordered_work.h"

namespace {

constexpr int kMazes = 40;
constexpr int kMazesInOnePdf = 100;
constexpr int kSide = 180;
constexpr std::uint64_t kSeed = 2027;

void RunJobs(benchmark::State& state, const char* output, int mazes = kMazes) {
    QTemporaryDir dir;
    qw::cli::MakeOptions o;
    o.columns = o.rows = kSide;
    o.count = mazes;
    o.seed = kSeed;
    o.answerKey = true;
    o.output = dir.filePath(QString::fromLatin1(output));
    o.format = *qw::cli::FormatOfName(o.output);
    o.quiet = true;
    o.jobs =
        state.range(0) == 0 ? qw::cli::AvailableProcessors() : static_cast<int>(state.range(0));
    qw::bench::RunMakeEachIteration(state, o);
    state.counters["jobs"] = o.jobs;
    state.counters["mazes_per_second"] =
        benchmark::Counter(static_cast<double>(mazes) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// Argument 0 stands for every processor of the machine.
void BM_MakeJobsOnePdf(benchmark::State& state) { RunJobs(state, "mazes.pdf", kMazesInOnePdf); }
BENCHMARK(BM_MakeJobsOnePdf)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_MakeJobsPdfEach(benchmark::State& state) { RunJobs(state, "maze%n.pdf"); }
BENCHMARK(BM_MakeJobsPdfEach)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_MakeJobsPngEach(benchmark::State& state) { RunJobs(state, "maze%n.png"); }
BENCHMARK(BM_MakeJobsPngEach)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
