// The screen canvas: a persistent image that the canvas widget shows and repaints from, and that
// Save As writes.
#pragma once

#include <QImage>
#include <functional>

#include "drawing_surface.h"

namespace qw {

// The canvas's size in twips.
inline constexpr int kCanvasWidthTwips = 5655;
inline constexpr int kCanvasHeightTwips = 5535;
inline constexpr int kTwipsPerInch = 1440;

// Twips to device pixels at `dpi` dots per inch, rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips, int dpi) {
    const long long scaled = static_cast<long long>(twips) * dpi;
    const long long half = kTwipsPerInch / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / kTwipsPerInch
                                        : -((-scaled + half) / kTwipsPerInch));
}

class CanvasSurface : public DrawingSurface {
  public:
    // `logicalDpi` is the screen's logical resolution (96 on ordinary screens).
    explicit CanvasSurface(int logicalDpi = 96);

    void Line(int x1, int y1, int x2, int y2) override;
    void Line(int x1, int y1, int x2, int y2, Rgb colour) override;
    void Box(int x1, int y1, int x2, int y2) override;
    void Clear() override;
    bool EndDocument() override { return true; }

    // The drawing, white where nothing is drawn; RGB32.
    const QImage& image() const;
    int dpi() const { return dpi_; }
    int ToPixels(int twips) const { return TwipsToPixels(twips, dpi_); }

    // Called after a change to the image. So that a maze of 130,000 lines does not cost as many
    // calls, it is called once for the changes made since the image was last read through
    // image(): a widget that repaints from image() hears of every change it has not shown yet.
    void setChangedCallback(std::function<void()> callback);

  private:
    void Changed();
    void HorizontalRun(int y, int x1, int x2, QRgb colour);
    void VerticalRun(int x, int y1, int y2, QRgb colour);
    void SlantedLine(int x1, int y1, int x2, int y2, QRgb colour);

    int dpi_ = 96;
    QImage image_;
    std::function<void()> changed_;
    // True when a change has been announced and the image not read since.
    mutable bool announced_ = false;
};

}  // namespace qw
