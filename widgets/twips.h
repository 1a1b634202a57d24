// Twips on the screen: places and sizes of the windows in the device-independent pixels of the
// primary screen, through its logical DPI and the one rounding rule of engine/units.h; and the
// box of place and size that every window's layout table is made of.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qw {

// Logical dots per inch of the primary screen (kStandardLogicalDpi when there is no screen).
double LogicalDpiX();
double LogicalDpiY();
// Device pixels to the logical one on the primary screen (1 when there is no screen): 2 on a
// screen of double density, or under QT_SCALE_FACTOR=2.
double ScreenPixelRatio();

int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
// Pixels back to twips, exactly; the caller rounds and limits as it stores them.
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

QPoint TwipsPoint(int x, int y);
QSize TwipsSize(int width, int height);
QRect TwipsRect(int left, int top, int width, int height);

// A place and size in twips.
struct TwipsBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline QRect TwipsRect(const TwipsBox& box) {
    return TwipsRect(box.left, box.top, box.width, box.height);
}

}  // namespace qw
