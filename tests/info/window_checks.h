// Checks shared by the tests of the information windows.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "widgets/twips.h"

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

// Where the text of `label` is painted, within its window.
inline QRect TextRect(const QLabel& label) {
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect inside = label.contentsRect();
    return label.fontMetrics()
        .boundingRect(inside, flags, label.text())
        .translated(label.geometry().topLeft());
}

// Every text of `window`'s labels is painted whole inside its own label and clear of every
// other label's text: nothing is cut off and nothing is painted over.
inline void ExpectTextsReadable(const QWidget& window) {
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->text().isEmpty()) continue;
        const QRect text = TextRect(*label);
        EXPECT_TRUE(label->geometry().contains(text))
            << label->objectName().toStdString() << " \"" << label->text().toStdString()
            << "\" needs " << text.width() << "x" << text.height() << ", has " << label->width()
            << "x" << label->height();
        for (const QLabel* other : labels) {
            if (other == label || other->text().isEmpty()) continue;
            EXPECT_FALSE(text.intersects(TextRect(*other)))
                << "\"" << label->text().toStdString() << "\" and \"" << other->text().toStdString()
                << "\" overlap";
        }
    }
}

inline QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace qw::test
