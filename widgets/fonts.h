// The fonts of the windows. The design font is "MS Sans Serif"; where it is not installed, the
// nearest sans-serif face at the same point size stands in.
#pragma once

#include <QFont>

namespace qw {

inline constexpr double kFormFontPoints = 8.25;

QFont DesignFont(double points, bool bold);
// "MS Sans Serif" 8.25 bold: the window font of the main window and the dialogs.
inline QFont WindowFont() { return DesignFont(kFormFontPoints, true); }
// "MS Sans Serif" 8.25 regular: labels and buttons.
inline QFont LabelFont() { return DesignFont(kFormFontPoints, false); }

// `font`, or where the stand-in face is wider than the design face and `text` would not fit
// in `width` pixels on one line, the same face made just small enough to fit.
QFont FittedFont(const QFont& font, const QString& text, int width);

}  // namespace qw
