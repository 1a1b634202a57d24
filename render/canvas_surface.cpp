/*
 * Turns lines and boxes given in twips into pixels of one stored QImage. Coordinates are converted
 * by ToPixels; level and upright lines and boxes become runs written straight into memory, and
 * only slanted lines go through QPainter. Two flags tie drawing to reading: image() sets both, so
 * that the next write fetches the pixel pointer afresh and the next change is announced again.
 */
#include "render/canvas_surface.h"

#include <QPainter>
#include <algorithm>
#include <utility>

namespace qw {

namespace {

QRgb ToQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }
const QRgb kForegroundPixel = ToQRgb(kForeground);
const QRgb kBackgroundPixel = qRgb(255, 255, 255);

}  // namespace

// The members are initialised in the order the class declares them: dpi_ and pixelRatio_ must
// precede image_, whose size is computed from them, and image_ must precede width_ and height_.
CanvasSurface::CanvasSurface(int logicalDpi, double pixelRatio)
    : dpi_(logicalDpi > 0 ? logicalDpi : kStandardLogicalDpi),
      pixelRatio_(pixelRatio > 1.0 ? pixelRatio : 1.0),
      image_(LogicalToDevicePixels(TwipsToPixels(kCanvasWidthTwips, dpi_), pixelRatio_),
             LogicalToDevicePixels(TwipsToPixels(kCanvasHeightTwips, dpi_), pixelRatio_),
             QImage::Format_RGB32),
      width_(image_.width()),
      height_(image_.height()) {
    image_.setDevicePixelRatio(pixelRatio_);
    image_.fill(kBackgroundPixel);
    // A little beyond the canvas, for the far edges of the widest maze and its lines.
    pixelOf_.resize(kCanvasWidthTwips + kCanvasHeightTwips);
    for (std::size_t t = 0; t < pixelOf_.size(); ++t)
        pixelOf_[t] = TwipsToDevicePixels(static_cast<int>(t), dpi_, pixelRatio_);
}

const QImage& CanvasSurface::image() const {
    announced_ = false;
    bitsShared_ = true;
    return image_;
}

// Above ratio 1 this reads image_ directly, so it neither re-arms the change callback nor makes
// the next drawing detach; at ratio 1 it goes through image() and does both.
QImage CanvasSurface::PictureAtLogicalSize() const {
    if (pixelRatio_ == 1.0) return image();
    const int width = TwipsToPixels(kCanvasWidthTwips, dpi_);
    const int height = TwipsToPixels(kCanvasHeightTwips, dpi_);
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[static_cast<std::size_t>(x)] = LogicalToDevicePixels(x, pixelRatio_);
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(
            image_.constScanLine(LogicalToDevicePixels(y, pixelRatio_)));
        auto* to = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) to[x] = from[columns[static_cast<std::size_t>(x)]];
    }
    return picture;
}

void CanvasSurface::Unshare() {
    bits_ = image_.bits();  // detaches from any copy handed out
    stride_ = image_.bytesPerLine();
    bitsShared_ = false;
}

void CanvasSurface::setChangedCallback(std::function<void()> callback) {
    changed_ = std::move(callback);
    announced_ = false;
}

void CanvasSurface::Announce() {
    // Set before the call: a callback that reads image() clears the flag again, and setting it
    // afterwards would silence the next change.
    announced_ = true;
    changed_();
}

void CanvasSurface::SlantedLine(int x1, int y1, int x2, int y2, QRgb colour) {
    Row(0);  // the painter must draw into the canvas's own pixels too
    // In the image's own pixels: a painter on the canvas image itself would scale by its
    // devicePixelRatio.
    QImage pixels(bits_, width_, height_, stride_, image_.format());
    QPainter painter(&pixels);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawLine(x1, y1, x2, y2);
}

std::vector<int> CanvasSurface::Corners(int first, int step, int count, int limit) const {
    std::vector<int> pixels;
    pixels.reserve(static_cast<std::size_t>(count) + 1);
    for (int k = 0; k <= count; ++k) {
        const int pixel = ToPixels(first + k * step);
        // Equal neighbours are allowed, as small cells may share a pixel, but a falling sequence
        // is refused because RowOfCellWalls runs from left to right and top to bottom. A count of
        // 3 gives four corners.
        if (pixel < 0 || pixel >= limit || (k > 0 && pixel < pixels.back())) return {};
        pixels.push_back(pixel);
    }
    return pixels;
}

void CanvasSurface::Line(int x1, int y1, int x2, int y2) { Line(x1, y1, x2, y2, kForeground); }

void CanvasSurface::Line(int x1, int y1, int x2, int y2, Rgb colour) {
    const int px1 = ToPixels(x1);
    const int py1 = ToPixels(y1);
    const int px2 = ToPixels(x2);
    const int py2 = ToPixels(y2);
    const QRgb pixel = colour == kForeground ? kForegroundPixel : ToQRgb(colour);
    // Compared in pixels, not twips, so a slight slope that lands on one pixel row is drawn as a
    // level run.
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
    // Only rows are clipped here; HorizontalRun clips the columns. A box on rows -5 to -2 becomes
    // 0 to -2 and draws nothing.
    py1 = std::max(py1, 0);
    py2 = std::min(py2, height_ - 1);
    for (int y = py1; y <= py2; ++y) HorizontalRun(y, px1, px2, kForegroundPixel);
    Changed();
}

void CanvasSurface::Clear() {
    Row(0);
    image_.fill(kBackgroundPixel);
    Changed();
}

}  // namespace qw
