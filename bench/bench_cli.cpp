// A worksheet of quirkwall-make: 20 mazes with their answer keys into one PDF, against
// references that build and search the same mazes and put the same pages into the same kind of
// PDF, the walls drawn in one batch per page: every wall its own line, or the walls' runs.
// And the peak memory of the program making a thousand of the largest mazes, against the
// program making one.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QFileInfo>
#include <QLine>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "bench/make_runs.h"
#include "bench/wall_runs.h"
#include "cli/make_command.h"
#include "cli/make_options.h"
#include "cli/maze_sheet.h"
#include "render/canvas_surface.h"
#include "render/drawing_surface.h"
#include "render/placement.h"
#include "render/printing.h"
#include "render/solution_overlay.h"
#include "tests/support/maze_fixtures.h"

namespace {

constexpr int kWorksheetMazes = 20;
constexpr std::uint64_t kWorksheetSeed = 2026;

qw::cli::MakeOptions Worksheet(int side, const QString& output) {
    qw::cli::MakeOptions o;
    o.columns = o.rows = side;
    o.count = kWorksheetMazes;
    o.seed = kWorksheetSeed;
    o.answerKey = true;
    o.format = qw::cli::Format::Pdf;
    o.output = output;
    o.quiet = true;
    return o;
}

void ReportPages(benchmark::State& state, const QString& pdf) {
    const int pages = 2 * kWorksheetMazes;
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(pdf).size());
    state.counters["pages_per_second"] =
        benchmark::Counter(static_cast<double>(pages) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}

// The whole run as the user starts it: every maze built and searched, every page drawn, the
// file written and committed.
void BM_Worksheet(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("worksheet.pdf");
    qw::bench::RunMakeEachIteration(state, Worksheet(static_cast<int>(state.range(0)), pdf));
    ReportPages(state, pdf);
}
BENCHMARK(BM_Worksheet)->Arg(180)->Unit(benchmark::kMillisecond)->MinTime(3);

// A class's worksheet: 100 mazes of 25 x 25 with their answers, six a page against one a page.
void BM_ClassWorksheet(benchmark::State& state) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("class.pdf");
    qw::cli::MakeOptions o = Worksheet(25, pdf);
    o.count = 100;
    o.perPage = static_cast<int>(state.range(0));
    qw::bench::RunMakeEachIteration(state, o);
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(pdf).size());
}
BENCHMARK(BM_ClassWorksheet)->ArgName("per_page")->Arg(1)->Arg(6)->Unit(benchmark::kMillisecond);

// Every line and box as it comes, the lines drawn in one batch, the boxes in another.
class BatchedSurface : public qw::DrawingSurface {
  public:
    void Line(int x1, int y1, int x2, int y2) override { lines.emplace_back(x1, y1, x2, y2); }
    void Line(int x1, int y1, int x2, int y2, qw::Rgb) override { Line(x1, y1, x2, y2); }
    void Box(int x1, int y1, int x2, int y2) override {
        boxes.push_back(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    }
    void Clear() override {}
    qw::Result EndDocument() override { return qw::Result::Success(); }
    std::vector<QLine> lines;
    std::vector<QRectF> boxes;
};

// How a reference worksheet draws the walls of a page.
enum class ReferenceWalls {
    // Every wall its own line, as the cell rule gives them.
    Unjoined,
    // The maximal runs, found by one pass over the grid.
    Runs,
};

// The same work as the worksheet: every maze built and searched from its seed, kept for its
// answer page as the worksheet keeps it, and the same pages written, the walls in one batch of
// lines per page and the route's bars in one batch of boxes.
void ReferenceWorksheet(benchmark::State& state, ReferenceWalls walls) {
    const int side = static_cast<int>(state.range(0));
    const QPageLayout layout = qw::cli::SheetLayout(QPageSize::A4, side, side);
    const QRectF area = qw::cli::PrintableTwips(layout);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("reference.pdf");
    for (auto _ : state) {
        std::vector<qw::ProgramState> mazes;
        mazes.reserve(kWorksheetMazes);
        for (int k = 0; k < kWorksheetMazes; ++k)
            mazes.push_back(qw::test::SeededMaze(side, side, kWorksheetSeed + k));
        QPdfWriter writer(pdf);
        writer.setResolution(qw::kTwipsPerInch);
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        for (int page = 0; page < 2 * kWorksheetMazes; ++page) {
            if (page > 0) writer.newPage();
            qw::ProgramState& s = mazes[static_cast<std::size_t>(page % kWorksheetMazes)];
            const QRectF extent(qw::kPageOriginX, qw::kPageOriginY,
                                qw::kPageScale * s.cellWidth * s.gridColumns,
                                qw::kPageScale * s.cellHeight * s.gridRows);
            const double scale =
                std::min(area.width() / extent.width(), area.height() / extent.height());
            BatchedSurface surface;
            if (walls == ReferenceWalls::Runs)
                surface.lines = qw::test::ScannedWallRuns(
                    s.grid, qw::kPageOriginX, qw::kPageOriginY, qw::kPageScale * s.cellWidth,
                    qw::kPageScale * s.cellHeight);
            else
                qw::DrawPageWalls(s, surface);
            if (page >= kWorksheetMazes) qw::PrintSolution(s, surface);
            painter.save();
            painter.translate(area.center());
            painter.scale(scale, scale);
            painter.translate(-extent.center());
            QPen pen(Qt::black);
            pen.setWidthF(7 / scale);
            painter.setPen(pen);
            painter.drawLines(surface.lines.data(), static_cast<int>(surface.lines.size()));
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            painter.drawRects(surface.boxes.data(), static_cast<int>(surface.boxes.size()));
            painter.restore();
        }
        painter.end();
    }
    ReportPages(state, pdf);
}

void BM_ReferenceWorksheetUnjoined(benchmark::State& state) {
    ReferenceWorksheet(state, ReferenceWalls::Unjoined);
}
BENCHMARK(BM_ReferenceWorksheetUnjoined)->Arg(180)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_ReferenceWorksheetRuns(benchmark::State& state) {
    ReferenceWorksheet(state, ReferenceWalls::Runs);
}
BENCHMARK(BM_ReferenceWorksheetRuns)->Arg(180)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

namespace {

// The peak resident memory of quirkwall-make making `count` mazes of 180 x 180 with their
// answers in `format`, written to /dev/null, in kibibytes (getrusage's figure for the child);
// 0 when the run failed.
long PeakKib(int count, const char* format) {
    const std::string countText = std::to_string(count);
    std::vector<std::string> arguments{
        QW_MAKE_PATH,   "--size",   "180x180", "--count", countText, "--seed",   "1",
        "--answer-key", "--format", format,    "-q",      "-o",      "/dev/null"};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 0;
    return usage.ru_maxrss;
}

// 1,000 mazes of the largest size with their answers, against the same program making one: the
// memory a run takes beyond its one maze is what grows with the count.
void BM_PeakMemoryOfAThousandLargestMazes(benchmark::State& state, const char* format) {
    constexpr int kMany = 1000;
    long many = 0;
    long one = 0;
    for (auto _ : state) {
        many = PeakKib(kMany, format);
        one = PeakKib(1, format);
        if (many == 0 || one == 0) state.SkipWithError("quirkwall-make failed");
    }
    state.counters["peak_MiB"] = static_cast<double>(many) / 1024;
    state.counters["one_maze_peak_MiB"] = static_cast<double>(one) / 1024;
    state.counters["ratio_to_one_maze"] = one > 0 ? static_cast<double>(many) / one : 0;
}
BENCHMARK_CAPTURE(BM_PeakMemoryOfAThousandLargestMazes, text, "txt")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_PeakMemoryOfAThousandLargestMazes, pdf, "pdf")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
