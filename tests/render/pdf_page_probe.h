// Reads printed pages back: renders a PDF to an image and looks for the walls and bars of the
// maze where the page placement puts them.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "tests/support/recording_surface.h"

namespace qw::test {

inline constexpr int kProbeDpi = 72;

// Page 1 of `pdf` at `dpi`, by default without antialiasing so that thin lines stay black;
// null on failure.
inline QImage RenderPdf(const QString& pdf, int dpi = kProbeDpi, bool antialiased = false) {
    QTemporaryDir out;
    if (!out.isValid()) return {};
    const QString aa = antialiased ? "yes" : "no";
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm",
                   {"-q", "-r", QString::number(dpi), "-aa", aa, "-aaVector", aa, "-png",
                    "-singlefile", "-f", "1", "-l", "1", pdf, out.filePath("page")});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) return {};
    return QImage(out.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
}

// Where page twips land in the rendered image: the painter's origin is the printable area,
// `originPoints` from the paper's corner.
struct PageMapping {
    QPointF originPoints;
    QPointF ToPixels(double xTwips, double yTwips) const {
        const double scale = kProbeDpi / 72.0;
        return {(originPoints.x() + xTwips / 20.0) * scale,
                (originPoints.y() + yTwips / 20.0) * scale};
    }
};

// The darkest grey level within `radius` pixels of p (255 outside the image).
inline int Darkest(const QImage& image, QPointF p, int radius = 1) {
    int darkest = 255;
    const int cx = static_cast<int>(p.x());
    const int cy = static_cast<int>(p.y());
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x)
            if (image.rect().contains(x, y)) darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// Every line of `drawn` shows as black at its middle and at its quarter points.
inline void ExpectLinesShown(const QImage& page, const PageMapping& map,
                             const std::vector<DrawCall>& lines) {
    int missing = 0;
    for (const DrawCall& l : lines) {
        for (double t : {0.25, 0.5, 0.75}) {
            const QPointF p = map.ToPixels(l.x1 + t * (l.x2 - l.x1), l.y1 + t * (l.y2 - l.y1));
            if (Darkest(page, p) >= 128) ++missing;
        }
    }
    EXPECT_EQ(missing, 0) << "of " << 3 * lines.size() << " points on the walls";
}

// The middle of each box is black (`shown`) or white.
inline void ExpectBoxes(const QImage& page, const PageMapping& map,
                        const std::vector<DrawCall>& boxes, bool shown) {
    int wrong = 0;
    for (const DrawCall& b : boxes) {
        const QPointF p = map.ToPixels((b.x1 + b.x2) / 2.0, (b.y1 + b.y2) / 2.0);
        const bool black = Darkest(page, p, 0) < 128;
        if (black != shown) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "of " << boxes.size() << " bars " << (shown ? "missing" : "present");
}

// Inside every page cell, away from its walls and its middle, the page is white.
inline void ExpectCellsBlankAway(const QImage& page, const PageMapping& map, int rows, int columns,
                                 int cellW, int cellH) {
    int dark = 0;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) {
            const double left = 600 + (c - 1) * cellW;
            const double top = 2000 + (r - 1) * cellH;
            if (Darkest(page, map.ToPixels(left + 0.2 * cellW, top + 0.2 * cellH)) < 128) ++dark;
        }
    EXPECT_EQ(dark, 0) << "cells with ink where there should be none";
    // Outside the maze the page is white too.
    EXPECT_GE(Darkest(page, map.ToPixels(300, 1000), 2), 200);
    EXPECT_GE(
        Darkest(page, map.ToPixels(600 + columns * cellW + 400, 2000 + rows * cellH + 400), 2),
        200);
}

}  // namespace qw::test
