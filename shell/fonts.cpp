#include "shell/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <cmath>

namespace qw {

QFont DesignFont(double points, bool bold) {
    static const QString kDesignFamily = QStringLiteral("MS Sans Serif");
    // The font database is asked once; a family that is missing is not cached by it.
    static const bool designInstalled = QFontDatabase::hasFamily(kDesignFamily);
    QFont font;
    if (designInstalled) {
        font.setFamily(kDesignFamily);
    } else {
        // "Sans Serif" is resolved by the font configuration to its preferred sans-serif face.
        font.setFamily(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont FittedFont(const QFont& font, const QString& text, int width) {
    constexpr double kStepPoints = 0.25;
    constexpr double kSmallestPoints = 6.0;
    const double advance = QFontMetricsF(font).horizontalAdvance(text);
    if (advance <= width || advance <= 0) return font;
    QFont fitted = font;
    double points = std::floor(font.pointSizeF() * width / advance / kStepPoints) * kStepPoints;
    while (points > kSmallestPoints) {
        fitted.setPointSizeF(points);
        if (QFontMetricsF(fitted).horizontalAdvance(text) <= width) return fitted;
        points -= kStepPoints;
    }
    fitted.setPointSizeF(kSmallestPoints);
    return fitted;
}

}  // namespace qw
