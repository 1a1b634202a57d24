/*
 * Builds named child widgets at fixed places in their parent's pixels; a parent that is given owns
 * and deletes them.
 */
#include "shell/widget_parts.h"

#include "shell/fonts.h"

namespace qw {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // Without this Qt guesses the format, and text that looks like HTML would be rendered as
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(LabelFont());
    label->setGeometry(place);
    return label;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    return frame;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(LabelFont());
    button->setGeometry(place);
    // In a dialog, push buttons are auto-default, so Enter could press one that nobody chose.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void SetFittedText(QLabel& label, const QString& text, const QFont& font) {
    // The fit uses the label's present width, so set its geometry before calling this.
    label.setFont(FittedFont(font, text, label.width()));
    label.setText(text);
}

}  // namespace qw
