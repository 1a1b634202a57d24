/*
 * Sounds the beep through a replaceable function and shows a warning in a box that holds the
 * caller in its own event loop until it is dismissed.
 */
#include "shell/qt_alerts.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace qw {

QtAlerts::QtAlerts(std::function<void()> beep) : beep_(std::move(beep)) {
    // Calling an empty std::function throws, so the default is filled in here and Beep can call
    // without a check.
    if (!beep_) beep_ = [] { QApplication::beep(); };
}

void QtAlerts::Beep() { beep_(); }

void QtAlerts::Message(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The exclamation icon is a picture without text: named for assistive tools.
    for (QLabel* label : box.findChildren<QLabel*>())
        if (!label->pixmap().isNull()) label->setAccessibleName(QStringLiteral("Warning"));
    box.exec();
}

}  // namespace qw
