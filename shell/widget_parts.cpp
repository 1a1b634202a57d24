#include "shell/widget_parts.h"

#include "shell/fonts.h"

namespace qw {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(LabelFont());
    label->setGeometry(place);
    return label;
}

void SetFittedText(QLabel& label, const QString& text, const QFont& font) {
    label.setFont(FittedFont(font, text, label.width()));
    label.setText(text);
}

}  // namespace qw
