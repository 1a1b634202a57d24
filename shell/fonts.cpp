#include "shell/fonts.h"

#include <QFontDatabase>

namespace qw {

QFont DesignFont(double points, bool bold) {
    static const QString kDesignFamily = QStringLiteral("MS Sans Serif");
    QFont font;
    if (QFontDatabase::hasFamily(kDesignFamily)) {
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

}  // namespace qw
