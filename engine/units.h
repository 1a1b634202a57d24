// Twips, the unit of every place and size in the program (1/1440 inch), and the one rule that
// turns them into device pixels. The canvas converts at the screen's logical resolution, the
// windows likewise, the printed page at the printer's. On a screen of higher density the canvas
// goes one step further, from logical pixels to the screen's device pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qw {

inline constexpr int kTwipsPerInch = 1440;
// Twips in a millimetre, for paper that is measured in millimetres.
inline constexpr double kTwipsPerMillimetre = kTwipsPerInch / 25.4;
// The logical resolution of an ordinary screen, taken when there is no screen to ask.
inline constexpr int kStandardLogicalDpi = 96;

// To the nearest whole number, halves away from zero.
constexpr int RoundToNearest(double value) {
    return static_cast<int>(value < 0 ? value - 0.5 : value + 0.5);
}

// Twips to device pixels at `dpi` dots per inch, rounded to the nearest pixel.
constexpr int TwipsToPixels(double twips, double dpi) {
    return RoundToNearest(twips * dpi / kTwipsPerInch);
}

// The device pixel where logical pixel `pixel` begins on a screen of `pixelRatio` device pixels to
// the logical one (1 or more). Twips become logical pixels first, by TwipsToPixels, and only
// then device pixels: a line falls at the place it has at ratio 1, scaled, and keeps one device
// pixel of width, so the drawing is the ratio-1 drawing with sharper lines. The mapping rises
// strictly with the pixel, so what covers logical pixels p to q at ratio 1 covers the device
// pixels of p to q at any ratio, and no others of that kind.
constexpr int LogicalToDevicePixels(int pixel, double pixelRatio) {
    return RoundToNearest(pixel * pixelRatio);
}

// Twips to device pixels on a screen of `dpi` logical dots per inch and `pixelRatio`.
constexpr int TwipsToDevicePixels(double twips, double dpi, double pixelRatio) {
    return LogicalToDevicePixels(TwipsToPixels(twips, dpi), pixelRatio);
}

// Device pixels back to twips, exactly; StoredTwips rounds them as the 16-bit fields hold them.
constexpr double PixelsToTwips(double pixels, double dpi) { return pixels * kTwipsPerInch / dpi; }

// Twips as stored in the 16-bit fields: rounded, and held at the ends of the range for a window
// that lies or reaches beyond them.
constexpr std::int16_t StoredTwips(double twips) {
    using Limits = std::numeric_limits<std::int16_t>;
    return static_cast<std::int16_t>(
        RoundToNearest(std::clamp(twips, double{Limits::min()}, double{Limits::max()})));
}

}  // namespace qw
