// Checks shared by the tests of the information windows.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "shell/twips.h"

namespace qw::test {

// The place of `widget` in twips within its window, as (left, top, width, height).
inline void ExpectTwipsPlace(const QWidget& widget, int left, int top, int width, int height) {
    EXPECT_EQ(widget.geometry(), TwipsRect(left, top, width, height))
        << widget.objectName().toStdString();
}

// The number of top-level widgets that are shown and carry `name`.
inline int ShownWindows(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) ++n;
    return n;
}

// The pixels of `rect` of `image` that differ from its top-left pixel (the background).
inline int InkPixels(const QImage& image, const QRect& rect) {
    const QRgb background = image.pixel(rect.topLeft());
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != background) ++n;
    return n;
}

inline QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace qw::test
