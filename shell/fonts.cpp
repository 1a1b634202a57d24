#include "shell/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace qw {

namespace {

// The design face first; where it is missing, faces of about its width, so that the design's
// texts fit the boxes drawn for them. None of them installed: the font configuration's
// sans-serif face, which may be wider.
QString StandInFamily() {
    static const QStringList kFamilies = {
        QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Nimbus Sans"),   QStringLiteral("Liberation Sans"),
        QStringLiteral("Arial"),
    };
    for (const QString& family : kFamilies)
        if (QFontDatabase::hasFamily(family)) return family;
    return QString();
}

}  // namespace

QFont DesignFont(double points, bool bold) {
    // The font database is asked once: it does not remember families it lacks.
    static const QString family = StandInFamily();
    QFont font;
    if (!family.isEmpty()) {
        font.setFamily(family);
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
