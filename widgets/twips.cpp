/*
 * Converts between twips and pixels by asking the primary screen for its logical DPI on each call
 * and passing it to the shared conversions in engine/units.h. Nothing is cached, so a rectangle
 * computed before a change of screen or DPI keeps its old pixels until it is computed again.
 */
#include "widgets/twips.h"

#include <QGuiApplication>
#include <QScreen>

#include "engine/units.h"

namespace qw {

double LogicalDpiX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : kStandardLogicalDpi;
}

double LogicalDpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : kStandardLogicalDpi;
}

double ScreenPixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

int TwipsToPixelsX(int twips) { return TwipsToPixels(twips, LogicalDpiX()); }
int TwipsToPixelsY(int twips) { return TwipsToPixels(twips, LogicalDpiY()); }
double PixelsToTwipsX(int pixels) { return PixelsToTwips(pixels, LogicalDpiX()); }
double PixelsToTwipsY(int pixels) { return PixelsToTwips(pixels, LogicalDpiY()); }

QPoint TwipsPoint(int x, int y) { return {TwipsToPixelsX(x), TwipsToPixelsY(y)}; }

QSize TwipsSize(int width, int height) { return {TwipsToPixelsX(width), TwipsToPixelsY(height)}; }

QRect TwipsRect(int left, int top, int width, int height) {
    // Position and size are rounded separately, so the right edge can differ by a pixel from
    // converting left + width at once.
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

}  // namespace qw
