// The screen canvas: a persistent image that the canvas widget shows and repaints from, and that
// Save As writes.
#pragma once

#include <QImage>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/maze_grid.h"
#include "engine/units.h"
#include "render/drawing_surface.h"

namespace qw {

// The canvas's size in twips.
inline constexpr int kCanvasWidthTwips = 5655;
inline constexpr int kCanvasHeightTwips = 5535;

class CanvasSurface final : public DrawingSurface {
  public:
    // `logicalDpi` is the screen's logical resolution, `pixelRatio` its device pixels to the
    // logical one. Above ratio 1 the image holds the screen's device pixels (and says so by its
    // devicePixelRatio), so that the walls are drawn one device pixel wide; a ratio below 1 is
    // drawn at ratio 1.
    explicit CanvasSurface(int logicalDpi = kStandardLogicalDpi, double pixelRatio = 1.0);

    void Line(int x1, int y1, int x2, int y2) override;
    void Line(int x1, int y1, int x2, int y2, Rgb colour) override;
    void HorizontalLine(int x1, int x2, int y) override;
    void VerticalLine(int x, int y1, int y2) override;
    void Box(int x1, int y1, int x2, int y2) override;
    void Clear() override;
    Result EndDocument() override { return Result::Success(); }

    // The drawing, white where nothing is drawn; RGB32, at the screen's device pixels.
    const QImage& image() const;
    // The drawing at the canvas's logical size, the picture the canvas holds at ratio 1: each
    // logical pixel is the device pixel where it begins (TwipsToDevicePixels puts every line and
    // box edge there). The image itself at ratio 1.
    QImage PictureAtLogicalSize() const;
    int dpi() const { return dpi_; }
    double pixelRatio() const { return pixelRatio_; }
    // Twips to the image's pixels (device pixels), by TwipsToDevicePixels.
    int ToPixels(int twips) const {
        // One unsigned comparison covers both ends of the table.
        return static_cast<unsigned>(twips) < pixelOf_.size()
                   ? pixelOf_[twips]
                   : TwipsToDevicePixels(twips, dpi_, pixelRatio_);
    }

    // The walls of a grid of cells, for the maze drawing. The pixel of every column and row of
    // cell corners is worked out once for the whole drawing, through the same conversion as
    // every other drawing (so a change of resolution changes both alike), and each cell's walls
    // are then written as runs between those pixels.
    //
    // The pixels of the corners first, first + step, ..., first + count * step (twips), in
    // order; empty when one of them falls outside the image, where only the line-by-line
    // drawing clips correctly.
    std::vector<int> CornerColumns(int first, int step, int count) const {
        return Corners(first, step, count, width_);
    }
    std::vector<int> CornerRows(int first, int step, int count) const {
        return Corners(first, step, count, height_);
    }
    // The walls of a row of `count` cells, cell k between corner columns columns[k] and
    // columns[k + 1] (pixels from CornerColumns), each wall written once, without a branch on
    // the flags. `cells` holds the cells' flags kFlagCount apart, TopWall..LeftWall first, each
    // 0 or 1; a wall between two cells is drawn where the flag of either is 1, so the pixels
    // are those that DrawCellWalls gives for both cells.
    //
    // The level walls along the line of corners at pixel row y: the bottom walls of the cells
    // `above` and the top walls of the cells `below`, either of which may be null (the maze's
    // top and bottom edges).
    void LevelWalls(const std::int16_t* above, const std::int16_t* below, const int* columns,
                    int count, int y);
    // The upright walls of the cells between pixel rows top and bottom: the left wall of each
    // cell, which is the right wall of the one before, and the right wall of the last.
    void UprightWalls(const std::int16_t* cells, const int* columns, int count, int top,
                      int bottom);
    // Announce the changes of LevelWalls and UprightWalls.
    void CellWallsDrawn() { Changed(); }

    // Called after a change to the image. So that a maze of 130,000 lines does not cost as many
    // calls, it is called once for the changes made since the image was last read through
    // image(): a widget that repaints from image() hears of every change it has not shown yet.
    void setChangedCallback(std::function<void()> callback);

  private:
    void Changed() {
        if (!announced_ && changed_) Announce();
    }
    void Announce();
    void HorizontalRun(int y, int x1, int x2, QRgb colour);
    void VerticalRun(int x, int y1, int y2, QRgb colour);
    void SlantedLine(int x1, int y1, int x2, int y2, QRgb colour);
    std::vector<int> Corners(int first, int step, int count, int limit) const;

    // The image's pixels for writing. Kept between drawings while nobody has read the image:
    // a reader may keep a copy that shares the pixels, so after image() the next drawing asks
    // QImage again, which gives the canvas pixels of its own.
    QRgb* Row(int y) {
        if (bitsShared_) Unshare();
        return reinterpret_cast<QRgb*>(bits_ + static_cast<qsizetype>(y) * stride_);
    }
    void Unshare();

    int dpi_ = kStandardLogicalDpi;
    double pixelRatio_ = 1.0;
    // TwipsToDevicePixels for every twips value on the canvas, looked up rather than worked out:
    // the walls of a large maze need half a million conversions.
    std::vector<int> pixelOf_;
    QImage image_;
    int width_ = 0;
    int height_ = 0;
    std::function<void()> changed_;
    // True when a change has been announced and the image not read since.
    mutable bool announced_ = false;
    mutable bool bitsShared_ = true;
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
};

// Axis-aligned lines are the walls of the maze, over a hundred thousand of them for the largest
// maze; they are written straight into the image, the same pixels that QPainter gives a one-pixel
// pen without antialiasing (both ends included). Inline, so that the maze drawing, which knows
// its canvas, draws without a call per wall.
inline void CanvasSurface::HorizontalRun(int y, int x1, int x2, QRgb colour) {
    if (x1 > x2) std::swap(x1, x2);
    if (y < 0 || y >= height_) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width_ - 1);
    if (x1 > x2) return;
    QRgb* line = Row(y);
    std::fill(line + x1, line + x2 + 1, colour);
}

inline void CanvasSurface::VerticalRun(int x, int y1, int y2, QRgb colour) {
    if (y1 > y2) std::swap(y1, y2);
    if (x < 0 || x >= width_) return;
    y1 = std::max(y1, 0);
    y2 = std::min(y2, height_ - 1);
    if (y1 > y2) return;
    QRgb* pixel = Row(y1) + x;
    const qsizetype step = stride_ / static_cast<qsizetype>(sizeof(QRgb));
    for (int y = y1; y <= y2; ++y, pixel += step) *pixel = colour;
}

inline void CanvasSurface::HorizontalLine(int x1, int x2, int y) {
    HorizontalRun(ToPixels(y), ToPixels(x1), ToPixels(x2),
                  qRgb(kForeground.r, kForeground.g, kForeground.b));
    Changed();
}

inline void CanvasSurface::VerticalLine(int x, int y1, int y2) {
    VerticalRun(ToPixels(x), ToPixels(y1), ToPixels(y2),
                qRgb(kForeground.r, kForeground.g, kForeground.b));
    Changed();
}

namespace canvas_walls {

// A wall's pixels are kept (no wall: mask all ones) or replaced by the foreground (mask zero).
// The flags of a maze are as good as random, so branching on them would be mispredicted on
// every other wall.
inline QRgb Keep(std::int16_t flag) { return static_cast<QRgb>(flag) - 1u; }
inline void Put(QRgb& pixel, QRgb keep) {
    pixel = (pixel & keep) | (qRgb(kForeground.r, kForeground.g, kForeground.b) & ~keep);
}

}  // namespace canvas_walls

inline void CanvasSurface::LevelWalls(const std::int16_t* above, const std::int16_t* below,
                                      const int* columns, int count, int y) {
    using canvas_walls::Keep;
    using canvas_walls::Put;
    QRgb* line = Row(y);
    const auto run = [&](auto keepOf) {
        for (int k = 0; k < count; ++k) {
            const QRgb keep = keepOf(static_cast<std::size_t>(k) * kFlagCount);
            for (int x = columns[k]; x <= columns[k + 1]; ++x) Put(line[x], keep);
        }
    };
    if (above && below)
        run([&](std::size_t at) {
            return Keep(
                static_cast<std::int16_t>(above[at + BottomWall - 1] | below[at + TopWall - 1]));
        });
    else if (above)
        run([&](std::size_t at) { return Keep(above[at + BottomWall - 1]); });
    else if (below)
        run([&](std::size_t at) { return Keep(below[at + TopWall - 1]); });
}

inline void CanvasSurface::UprightWalls(const std::int16_t* cells, const int* columns, int count,
                                        int top, int bottom) {
    using canvas_walls::Keep;
    using canvas_walls::Put;
    QRgb* topRow = Row(top);
    const qsizetype step = stride_ / static_cast<qsizetype>(sizeof(QRgb));
    const auto wall = [&](int x, QRgb keep) {
        QRgb* pixel = topRow + x;
        for (int y = top; y <= bottom; ++y, pixel += step) Put(*pixel, keep);
    };
    wall(columns[0], Keep(cells[LeftWall - 1]));
    for (int k = 1; k < count; ++k) {
        const std::int16_t* cell = cells + static_cast<std::size_t>(k) * kFlagCount;
        wall(columns[k], Keep(static_cast<std::int16_t>(cell[LeftWall - 1] |
                                                        cell[RightWall - 1 - kFlagCount])));
    }
    wall(columns[count],
         Keep(cells[static_cast<std::size_t>(count - 1) * kFlagCount + RightWall - 1]));
}

}  // namespace qw
