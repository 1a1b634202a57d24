// Pages of quirkwall-make's other shapes at their largest sizes, each against the rectangle of
// about the same number of cells: the same run (one maze and its answer, as PDF pages, SVG and
// PNG pictures), carved by the same kind.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/make_runs.h"
#include "cli/make_command.h"
#include "cli/make_options.h"

namespace {

constexpr int kMazes = 4;

struct Run {
    qw::cli::MazeShapeKind shape;
    int columns;
    int rows;
};

// hex 100x100 (10,000 cells), triangle 200x100 (20,000), circle of 40 rings (4,891); the
// rectangles of about as many cells.
constexpr Run kRuns[] = {
    {qw::cli::MazeShapeKind::Hex, 100, 100},      {qw::cli::MazeShapeKind::Rect, 100, 100},
    {qw::cli::MazeShapeKind::Triangle, 200, 100}, {qw::cli::MazeShapeKind::Rect, 141, 141},
    {qw::cli::MazeShapeKind::Circle, 40, 40},     {qw::cli::MazeShapeKind::Rect, 70, 70},
};

// state.range(0): the run of kRuns; state.range(1): the format.
void BM_ShapePages(benchmark::State& state) {
    const Run run = kRuns[state.range(0)];
    const auto format = static_cast<qw::cli::Format>(state.range(1));
    QTemporaryDir dir;
    qw::cli::MakeOptions o;
    o.shape = run.shape;
    o.columns = run.columns;
    o.rows = run.rows;
    o.kind = qw::cli::MazeKind::Backtracker;
    o.count = kMazes;
    o.seed = 77;
    o.answerKey = true;
    o.format = format;
    o.output = dir.filePath(QStringLiteral("m%n.") + qw::cli::FormatName(format));
    o.quiet = true;
    qw::bench::RunMakeEachIteration(state, o);
    state.SetLabel(std::string(qw::cli::ShapeOf(run.shape).name) + " " +
                   std::to_string(run.columns) + "x" + std::to_string(run.rows) + " " +
                   qw::cli::FormatName(format));
    // A page: one maze or one answer.
    state.counters["seconds_per_page"] = benchmark::Counter(
        static_cast<double>(2 * kMazes) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShapePages)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5},
                   {static_cast<int>(qw::cli::Format::Pdf), static_cast<int>(qw::cli::Format::Svg),
                    static_cast<int>(qw::cli::Format::Png)}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);

}  // namespace
