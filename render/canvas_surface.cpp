#include "canvas_surface.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace qw {

namespace {

QRgb ToQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }
const QRgb kForegroundPixel = ToQRgb(kForeground);
const QRgb kBackgroundPixel = qRgb(255, 255, 255);

}  // namespace

CanvasSurface::CanvasSurface(int logicalDpi)
    : dpi_(logicalDpi > 0 ? logicalDpi : 96),
      image_(TwipsToPixels(kCanvasWidthTwips, dpi_), TwipsToPixels(kCanvasHeightTwips, dpi_),
             QImage::Format_RGB32) {
    image_.fill(kBackgroundPixel);
}

const QImage& CanvasSurface::image() const {
    announced_ = false;
    return image_;
}

void CanvasSurface::setChangedCallback(std::function<void()> callback) {
    changed_ = std::move(callback);
    announced_ = false;
}

void CanvasSurface::Changed() {
    if (announced_ || !changed_) return;
    announced_ = true;
    changed_();
}

// Axis-aligned lines are the walls of the maze, over a hundred thousand of them for the largest
// maze; they are written straight into the image, the same pixels that QPainter gives a one-pixel
// pen without antialiasing (both ends included).
void CanvasSurface::HorizontalRun(int y, int x1, int x2, QRgb colour) {
    if (x1 > x2) std::swap(x1, x2);
    if (y < 0 || y >= image_.height()) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, image_.width() - 1);
    if (x1 > x2) return;
    // bits() rather than a pointer kept from before: it detaches the image when a copy of it is
    // still shared, so a copy handed out earlier never changes under its holder.
    auto* line =
        reinterpret_cast<QRgb*>(image_.bits() + static_cast<qsizetype>(y) * image_.bytesPerLine());
    std::fill(line + x1, line + x2 + 1, colour);
}

void CanvasSurface::VerticalRun(int x, int y1, int y2, QRgb colour) {
    if (y1 > y2) std::swap(y1, y2);
    if (x < 0 || x >= image_.width()) return;
    y1 = std::max(y1, 0);
    y2 = std::min(y2, image_.height() - 1);
    if (y1 > y2) return;
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int y = y1; y <= y2; ++y)
        reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * stride)[x] = colour;
}

void CanvasSurface::SlantedLine(int x1, int y1, int x2, int y2, QRgb colour) {
    QPainter painter(&image_);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawLine(x1, y1, x2, y2);
}

void CanvasSurface::Line(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2, kForeground); }

void CanvasSurface::Line(int x1, int y1, int x2, int y2, Rgb colour) {
    const int px1 = ToPixels(x1);
    const int py1 = ToPixels(y1);
    const int px2 = ToPixels(x2);
    const int py2 = ToPixels(y2);
    const QRgb pixel = colour == kForeground ? kForegroundPixel : ToQRgb(colour);
    if (py1 == py2)
        HorizontalRun(py1, px1, px2, pixel);
    else if (px1 == px2)
        VerticalRun(px1, py1, py2, pixel);
    else
        SlantedLine(px1, py1, px2, py2, pixel);
    Changed();
}

void CanvasSurface::Box(int x1, int y1, int x2, int y2) {
    int px1 = ToPixels(x1);
    int py1 = ToPixels(y1);
    int px2 = ToPixels(x2);
    int py2 = ToPixels(y2);
    if (px1 > px2) std::swap(px1, px2);
    if (py1 > py2) std::swap(py1, py2);
    for (int y = py1; y <= py2; ++y) HorizontalRun(y, px1, px2, kForegroundPixel);
    Changed();
}

void CanvasSurface::Clear() {
    image_.fill(kBackgroundPixel);
    Changed();
}

}  // namespace qw
