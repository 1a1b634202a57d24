// The canvas draw that ends every Build, against a plain loop that writes the same wall pixels
// straight into image memory; and a 180 x 180 print to a PDF page.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "bench/wall_runs.h"
#include "engine/maze_build.h"
#include "platform/alerts.h"
#include "render/canvas_surface.h"
#include "render/line_joining.h"
#include "render/maze_drawing.h"
#include "render/printer_page.h"
#include "render/printing.h"
#include "tests/support/maze_fixtures.h"
#include "tests/support/recording_surface.h"

namespace {

class SilentAlerts : public qw::Alerts {
  public:
    int count = 0;
    void Beep() override { ++count; }
    void Message(const std::string&, const std::string&) override { ++count; }
};

qw::ProgramState BuiltMaze(int n) { return qw::test::BuiltMaze(n, n, 42); }

// The least a wall drawing can do: clear the image, then for every wall flag one run of pixels,
// both ends included, at the screen placement.
void ReferenceWalls(const qw::ProgramState& s, QImage& image, int dpi) {
    image.fill(qRgb(255, 255, 255));
    const QRgb black = qRgb(0, 0, 0);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const auto px = [dpi](int twips) { return qw::TwipsToPixels(twips, dpi); };
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(bits + y * stride); };
    for (int r = 1; r <= s.gridRows; ++r) {
        const int y = 200 + (r - 1) * s.cellHeight;
        const int top = px(y);
        const int bottom = px(y + s.cellHeight);
        for (int c = 1; c <= s.gridColumns; ++c) {
            const int x = 200 + (c - 1) * s.cellWidth;
            const int left = px(x);
            const int right = px(x + s.cellWidth);
            const qw::i16* cell = s.grid.Cell(r, c);
            if (cell[qw::TopWall - 1]) std::fill(row(top) + left, row(top) + right + 1, black);
            if (cell[qw::BottomWall - 1])
                std::fill(row(bottom) + left, row(bottom) + right + 1, black);
            if (cell[qw::RightWall - 1])
                for (int yy = top; yy <= bottom; ++yy) row(yy)[right] = black;
            if (cell[qw::LeftWall - 1])
                for (int yy = top; yy <= bottom; ++yy) row(yy)[left] = black;
        }
    }
}

// The tight form of the same: the pixel columns and rows of the cell corners worked out once,
// then every wall flag written as its run without a branch (a flag of 0 keeps the run's pixels,
// a flag of 1 blackens them).
// At `ratio` device pixels to the logical one, the corners at their device pixels.
void ReferenceWallsTightAt(const qw::ProgramState& s, QImage& image, int dpi, double ratio) {
    image.fill(qRgb(255, 255, 255));
    const QRgb black = qRgb(0, 0, 0);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const qsizetype step = stride / static_cast<qsizetype>(sizeof(QRgb));
    std::vector<int> xs(static_cast<std::size_t>(s.gridColumns) + 1);
    std::vector<int> ys(static_cast<std::size_t>(s.gridRows) + 1);
    for (std::size_t k = 0; k < xs.size(); ++k)
        xs[k] = qw::TwipsToDevicePixels(200 + static_cast<int>(k) * s.cellWidth, dpi, ratio);
    for (std::size_t k = 0; k < ys.size(); ++k)
        ys[k] = qw::TwipsToDevicePixels(200 + static_cast<int>(k) * s.cellHeight, dpi, ratio);
    for (int r = 1; r <= s.gridRows; ++r) {
        const int top = ys[static_cast<std::size_t>(r) - 1];
        const int bottom = ys[static_cast<std::size_t>(r)];
        QRgb* topRow = reinterpret_cast<QRgb*>(bits + top * stride);
        QRgb* bottomRow = reinterpret_cast<QRgb*>(bits + bottom * stride);
        const qw::i16* cell = s.grid.Cell(r, 1);
        for (int c = 1; c <= s.gridColumns; ++c, cell += qw::kFlagCount) {
            const int left = xs[static_cast<std::size_t>(c) - 1];
            const int right = xs[static_cast<std::size_t>(c)];
            const QRgb keepTop = static_cast<QRgb>(cell[qw::TopWall - 1]) - 1u;
            const QRgb keepBottom = static_cast<QRgb>(cell[qw::BottomWall - 1]) - 1u;
            const QRgb keepRight = static_cast<QRgb>(cell[qw::RightWall - 1]) - 1u;
            const QRgb keepLeft = static_cast<QRgb>(cell[qw::LeftWall - 1]) - 1u;
            for (int x = left; x <= right; ++x) {
                topRow[x] = (topRow[x] & keepTop) | (black & ~keepTop);
                bottomRow[x] = (bottomRow[x] & keepBottom) | (black & ~keepBottom);
            }
            QRgb* p = topRow;
            for (int y = top; y <= bottom; ++y, p += step) {
                p[right] = (p[right] & keepRight) | (black & ~keepRight);
                p[left] = (p[left] & keepLeft) | (black & ~keepLeft);
            }
        }
    }
}

void ReferenceWallsTight(const qw::ProgramState& s, QImage& image, int dpi) {
    ReferenceWallsTightAt(s, image, dpi, 1.0);
}

// Tighter still: every wall between two cells has two halves, and the tight loop writes both.
// Here each wall is written once, without a branch: the top and left wall of every cell, and
// the bottom and right walls of the last row and column. The halves of a built maze agree, so
// the image is the same.
void ReferenceWallsOnceAt(const qw::ProgramState& s, QImage& image, int dpi, double ratio) {
    image.fill(qRgb(255, 255, 255));
    const QRgb black = qRgb(0, 0, 0);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const qsizetype step = stride / static_cast<qsizetype>(sizeof(QRgb));
    const int rows = s.gridRows;
    const int columns = s.gridColumns;
    std::vector<int> xs(static_cast<std::size_t>(columns) + 1);
    std::vector<int> ys(static_cast<std::size_t>(rows) + 1);
    for (std::size_t k = 0; k < xs.size(); ++k)
        xs[k] = qw::TwipsToDevicePixels(200 + static_cast<int>(k) * s.cellWidth, dpi, ratio);
    for (std::size_t k = 0; k < ys.size(); ++k)
        ys[k] = qw::TwipsToDevicePixels(200 + static_cast<int>(k) * s.cellHeight, dpi, ratio);
    const auto put = [black](QRgb& pixel, qw::i16 flag) {
        const QRgb keep = static_cast<QRgb>(flag) - 1u;
        pixel = (pixel & keep) | (black & ~keep);
    };
    const auto level = [&](int y, const qw::i16* cell, int flag) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + y * stride);
        for (int c = 0; c < columns; ++c, cell += qw::kFlagCount)
            for (int x = xs[static_cast<std::size_t>(c)]; x <= xs[static_cast<std::size_t>(c) + 1];
                 ++x)
                put(line[x], cell[flag - 1]);
    };
    const auto upright = [&](int x, int top, int bottom, qw::i16 flag) {
        QRgb* p = reinterpret_cast<QRgb*>(bits + top * stride) + x;
        for (int y = top; y <= bottom; ++y, p += step) put(*p, flag);
    };
    level(ys[0], s.grid.Cell(1, 1), qw::TopWall);
    for (int r = 1; r <= rows; ++r) {
        const int top = ys[static_cast<std::size_t>(r) - 1];
        const int bottom = ys[static_cast<std::size_t>(r)];
        const qw::i16* cell = s.grid.Cell(r, 1);
        for (int c = 0; c < columns; ++c, cell += qw::kFlagCount)
            upright(xs[static_cast<std::size_t>(c)], top, bottom, cell[qw::LeftWall - 1]);
        upright(xs[static_cast<std::size_t>(columns)], top, bottom,
                s.grid.Get(qw::RightWall, r, columns));
        level(bottom, s.grid.Cell(r, 1), qw::BottomWall);
    }
}

void ReferenceWallsOnce(const qw::ProgramState& s, QImage& image, int dpi) {
    ReferenceWallsOnceAt(s, image, dpi, 1.0);
}

void BM_DrawMaze(benchmark::State& state) {
    qw::ProgramState s = BuiltMaze(static_cast<int>(state.range(0)));
    qw::CanvasSurface canvas;
    qw::NullEffects fx;
    for (auto _ : state) {
        qw::DrawMaze(s, fx, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    QImage reference(canvas.image().size(), QImage::Format_RGB32);
    ReferenceWalls(s, reference, canvas.dpi());
    if (reference != canvas.image()) state.SkipWithError("the canvas differs from the reference");
}
BENCHMARK(BM_DrawMaze)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

// A reference drawing timed into an image of the canvas's size; the image as it ends.
template <void (*Draw)(const qw::ProgramState&, QImage&, int)>
QImage TimeReference(benchmark::State& state, const qw::ProgramState& s) {
    const qw::CanvasSurface canvas;
    QImage image(canvas.image().size(), QImage::Format_RGB32);
    for (auto _ : state) {
        Draw(s, image, canvas.dpi());
        benchmark::DoNotOptimize(image.constBits());
    }
    return image;
}

void BM_ReferenceWalls(benchmark::State& state) {
    TimeReference<ReferenceWalls>(state, BuiltMaze(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ReferenceWalls)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

void BM_ReferenceWallsTight(benchmark::State& state) {
    const qw::ProgramState s = BuiltMaze(static_cast<int>(state.range(0)));
    const QImage image = TimeReference<ReferenceWallsTight>(state, s);
    QImage plain(image.size(), QImage::Format_RGB32);
    ReferenceWalls(s, plain, qw::CanvasSurface().dpi());
    if (plain != image) state.SkipWithError("the tight walls differ from the plain ones");
}
BENCHMARK(BM_ReferenceWallsTight)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

void BM_ReferenceWallsOnce(benchmark::State& state) {
    const qw::ProgramState s = BuiltMaze(static_cast<int>(state.range(0)));
    const QImage image = TimeReference<ReferenceWallsOnce>(state, s);
    QImage plain(image.size(), QImage::Format_RGB32);
    ReferenceWalls(s, plain, qw::CanvasSurface().dpi());
    if (plain != image) state.SkipWithError("the walls drawn once differ from the plain ones");
}
BENCHMARK(BM_ReferenceWallsOnce)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

// The same on a screen of two device pixels to the logical one: the canvas image has four times
// the pixels and every wall twice the length, against the tight loop on an image of that size.
constexpr double kDoubleDensity = 2.0;

void BM_DrawMazeAtDoubleDensity(benchmark::State& state) {
    qw::ProgramState s = BuiltMaze(static_cast<int>(state.range(0)));
    qw::CanvasSurface canvas(qw::kStandardLogicalDpi, kDoubleDensity);
    qw::NullEffects fx;
    for (auto _ : state) {
        qw::DrawMaze(s, fx, canvas);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    QImage reference(canvas.image().size(), QImage::Format_RGB32);
    reference.setDevicePixelRatio(kDoubleDensity);
    ReferenceWallsTightAt(s, reference, canvas.dpi(), kDoubleDensity);
    if (reference != canvas.image()) state.SkipWithError("the canvas differs from the reference");
}
BENCHMARK(BM_DrawMazeAtDoubleDensity)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

void BM_ReferenceWallsTightAtDoubleDensity(benchmark::State& state) {
    const qw::ProgramState s = BuiltMaze(static_cast<int>(state.range(0)));
    const qw::CanvasSurface canvas(qw::kStandardLogicalDpi, kDoubleDensity);
    QImage image(canvas.image().size(), QImage::Format_RGB32);
    for (auto _ : state) {
        ReferenceWallsTightAt(s, image, canvas.dpi(), kDoubleDensity);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_ReferenceWallsTightAtDoubleDensity)
    ->Arg(6)
    ->Arg(60)
    ->Arg(180)
    ->Unit(benchmark::kMicrosecond);

void BM_ReferenceWallsOnceAtDoubleDensity(benchmark::State& state) {
    const qw::ProgramState s = BuiltMaze(static_cast<int>(state.range(0)));
    const qw::CanvasSurface canvas(qw::kStandardLogicalDpi, kDoubleDensity);
    QImage image(canvas.image().size(), QImage::Format_RGB32);
    for (auto _ : state) {
        ReferenceWallsOnceAt(s, image, canvas.dpi(), kDoubleDensity);
        benchmark::DoNotOptimize(image.constBits());
    }
    QImage tight(image.size(), QImage::Format_RGB32);
    ReferenceWallsTightAt(s, tight, canvas.dpi(), kDoubleDensity);
    if (tight != image) state.SkipWithError("the walls drawn once differ from the tight ones");
}
BENCHMARK(BM_ReferenceWallsOnceAtDoubleDensity)
    ->Arg(6)
    ->Arg(60)
    ->Arg(180)
    ->Unit(benchmark::kMicrosecond);

// The joining that vector output does on the walls of a whole maze at the page placement.
void BM_JoinCollinearLines(benchmark::State& state) {
    const qw::ProgramState s = BuiltMaze(static_cast<int>(state.range(0)));
    qw::test::RecordingSurface page;
    const int w = qw::kPageScale * s.cellWidth;
    const int h = qw::kPageScale * s.cellHeight;
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c)
            qw::DrawCellWalls(page, qw::kPageOriginX + (c - 1) * w, qw::kPageOriginY + (r - 1) * h,
                              w, h, s.grid, r, c);
    std::vector<qw::LineSegment> walls;
    for (const auto& l : page.calls) walls.push_back({l.x1, l.y1, l.x2, l.y2});
    std::size_t joined = 0;
    for (auto _ : state) {
        joined = qw::JoinCollinearLines(walls).size();
        benchmark::DoNotOptimize(joined);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(walls.size()));
    state.counters["lines_in"] = static_cast<double>(walls.size());
    state.counters["lines_out"] = static_cast<double>(joined);
}
BENCHMARK(BM_JoinCollinearLines)->Arg(180)->Unit(benchmark::kMicrosecond);

// Walls of the largest maze to a PDF page, the page completed and written; the PDF's size in
// bytes as the counter pdf_bytes.
void PrintToPdf(benchmark::State& state, qw::PrinterPage::Lines lines) {
    qw::ProgramState s = BuiltMaze(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath("maze.pdf");
    qw::PdfFilePort port(file.toStdString(), lines);
    qw::NullEffects fx;
    SilentAlerts alerts;
    for (auto _ : state) qw::PrintMaze(s, fx, port, alerts);
    if (alerts.count != 0) state.SkipWithError("the page was not printed");
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(file).size());
}

// The page as printing makes it: touching walls joined into long lines.
void BM_PrintMaze(benchmark::State& state) { PrintToPdf(state, qw::PrinterPage::Lines::Joined); }
BENCHMARK(BM_PrintMaze)->Arg(180)->Unit(benchmark::kMillisecond);

// The same page with every wall its own line of the document.
void BM_ReferencePrintUnjoined(benchmark::State& state) {
    PrintToPdf(state, qw::PrinterPage::Lines::Unjoined);
}
BENCHMARK(BM_ReferencePrintUnjoined)->Arg(180)->Unit(benchmark::kMillisecond);

// The same page at its tightest: a PDF writer with the page's layout, pen and scale, and the walls
// as their maximal runs, found by one pass over the grid in memory order (the level runs of each
// line of edges, and the upright runs of every column of edges carried from row to row), drawn
// in one batch.
void BM_ReferencePrintRuns(benchmark::State& state) {
    const qw::ProgramState s = BuiltMaze(static_cast<int>(state.range(0)));
    const int w = qw::kPageScale * s.cellWidth;
    const int h = qw::kPageScale * s.cellHeight;
    QTemporaryDir dir;
    const QString file = dir.filePath("runs.pdf");
    std::size_t lines = 0;
    for (auto _ : state) {
        const std::vector<QLine> runs =
            qw::test::ScannedWallRuns(s.grid, qw::kPageOriginX, qw::kPageOriginY, w, h);
        lines = runs.size();
        QPdfWriter writer(file);
        writer.setPageLayout(qw::PageLayoutFor({}));
        QPainter painter(&writer);
        const qreal scale = static_cast<qreal>(writer.resolution()) / qw::kTwipsPerInch;
        painter.scale(scale, scale);
        QPen pen(Qt::black);
        pen.setWidthF(qw::kPagePenTwips);
        painter.setPen(pen);
        painter.drawLines(runs.data(), static_cast<int>(runs.size()));
        if (!painter.end()) state.SkipWithError("the page was not written");
    }
    if (!qw::test::SameAsMazeWallRuns(s.grid, qw::kPageOriginX, qw::kPageOriginY, w, h))
        state.SkipWithError("the scanned runs are not the joined walls");
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(file).size());
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReferencePrintRuns)->Arg(180)->Unit(benchmark::kMillisecond);

}  // namespace
