// What a logo box must show by the rule of its image and mask pair: the box's background where
// the mask is white or the bitmap does not reach, the image's colour where the mask is black.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <algorithm>

namespace qw::test {

struct LogoCheck {
    int checked = 0;
    int wrong = 0;
    QString firstWrong;  // "x,y: got #rrggbb, want #rrggbb"
};

// Compares the box at `box` within `shown` (a grab of a window or a screenshot) with the rule.
// A null image and mask mean the box must show its background only.
inline LogoCheck CheckLogoBox(const QImage& shown, QRect box, QRgb background, const QImage& image,
                              const QImage& mask) {
    LogoCheck result;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            QRgb want = background & 0xffffff;
            if (x < mask.width() && y < mask.height() && (mask.pixel(x, y) & 0xffffff) == 0)
                want = image.pixel(x, y) & 0xffffff;
            const QRgb got = shown.pixel(box.x() + x, box.y() + y) & 0xffffff;
            ++result.checked;
            if (got != want && result.wrong++ == 0)
                result.firstWrong = QStringLiteral("%1,%2: got #%3, want #%4")
                                        .arg(x)
                                        .arg(y)
                                        .arg(got, 6, 16, QChar('0'))
                                        .arg(want, 6, 16, QChar('0'));
        }
    }
    return result;
}

}  // namespace qw::test
