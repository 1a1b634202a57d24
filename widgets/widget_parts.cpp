/*
 * Builds named child widgets at pixel rectangles and fits text to a label. The Qt parent given to
 * each maker owns the widget and deletes it. SetFittedText reads the label's current width, so set
 * the geometry first and call it again after a resize.
 */
#include "widgets/widget_parts.h"

#include <QFontMetrics>

#include "widgets/fonts.h"

namespace qw {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(LabelFont());
    label->setGeometry(place);
    return label;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* frame = new QGroupBox(caption, parent);
    // No font is set, so the caption uses the one inherited from the parent.
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    return frame;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(LabelFont());
    button->setGeometry(place);
    // Buttons in a QDialog start as auto-default, which would let Enter press them without focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void SetFittedText(QLabel& label, const QString& text, const QFont& font) {
    const QFont fitted = FittedFont(font, text, label.width());
    label.setFont(fitted);
    const QFontMetrics metrics(fitted);
    // FittedFont stops at its smallest size even when the text is still too wide.
    if (metrics.horizontalAdvance(text) <= label.width()) {
        label.setText(text);
        // Clears what an earlier, longer text may have left.
        label.setToolTip(QString());
        label.setAccessibleName(QString());
        return;
    }
    // Too long even in the smallest face: cut short with an ellipsis, the whole text kept for
    // the pointer's tip and for assistive tools.
    label.setText(metrics.elidedText(text, Qt::ElideRight, label.width()));
    label.setToolTip(text);
    label.setAccessibleName(text);
}

}  // namespace qw
