#include "widgets/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>
#include <memory>

#include <fontconfig/fontconfig.h>

namespace qw {

namespace {

// The family of the face the font configuration chooses for sans-serif text, or empty. Asked
// of the font configuration directly: Qt's own answer, the family of a QFontInfo, would sort
// every installed font and load a font engine for the question alone.
QString FontConfigurationSansSerif() {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
        FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif")), &FcPatternDestroy);
    if (!wanted) return {};
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(nullptr, wanted.get(), &result), &FcPatternDestroy);
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

// The family every design font is asked for, found once. Where the design face is missing, the
// font configuration's sans-serif face stands in; it is asked for by its own name from then on,
// so that no later font asks the font configuration again for a face it lacks.
const QString& DesignFamily() {
    static const QString family = [] {
        const QString design = QStringLiteral("MS Sans Serif");
        if (QFontDatabase::hasFamily(design)) return design;
        const QString sansSerif = FontConfigurationSansSerif();
        if (!sansSerif.isEmpty() && QFontDatabase::hasFamily(sansSerif)) return sansSerif;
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
