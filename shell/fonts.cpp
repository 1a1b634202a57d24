#include "shell/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>

namespace qw {

namespace {

// The family every design font is asked for, found once. Where the design face is missing, the
// font configuration's sans-serif face stands in; it is asked for by its own name from then on,
// so that no later font asks the font configuration again for a face it lacks.
const QString& DesignFamily() {
    static const QString family = [] {
        const QString design = QStringLiteral("MS Sans Serif");
        if (QFontDatabase::hasFamily(design)) return design;
        QFont standIn(QStringLiteral("Sans Serif"));
        standIn.setStyleHint(QFont::SansSerif);
        return QFontInfo(standIn).family();
    }();
    return family;
}

}  // namespace

QFont DesignFont(double points, bool bold) {
    QFont font(DesignFamily());
    font.setStyleHint(QFont::SansSerif);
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
