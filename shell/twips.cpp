/*
 * Converts between twips, 1440 to the inch, and pixels at the primary screen's logical density,
 * which is asked again on each call.
 */
#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace qw {

namespace {

constexpr double kTwipsPerInchF = 1440.0;

int Scale(double value, double numerator, double denominator) {
    // Rounds to the nearest pixel: at 96 dpi, 560 twips give 37.33, so 37.
    return static_cast<int>(std::lround(value * numerator / denominator));
}

}  // namespace

double LogicalDpiX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double LogicalDpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

int TwipsToPixelsX(int twips) { return Scale(twips, LogicalDpiX(), kTwipsPerInchF); }
int TwipsToPixelsY(int twips) { return Scale(twips, LogicalDpiY(), kTwipsPerInchF); }
double PixelsToTwipsX(int pixels) { return pixels * kTwipsPerInchF / LogicalDpiX(); }
double PixelsToTwipsY(int pixels) { return pixels * kTwipsPerInchF / LogicalDpiY(); }

QPoint TwipsPoint(int x, int y) { return {TwipsToPixelsX(x), TwipsToPixelsY(y)}; }

QSize TwipsSize(int width, int height) { return {TwipsToPixelsX(width), TwipsToPixelsY(height)}; }

QRect TwipsRect(int left, int top, int width, int height) {
    // Place and size are rounded apart, so the right edge can miss the rounded sum by a pixel: at
    // 96 dpi, left 560 and width 260 give 37 + 17 = 54, while 820 twips give 55.
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

}  // namespace qw
