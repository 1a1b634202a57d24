// quirkwall-help, the help viewer of Quirkwall: shows the help file named by its one argument.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "info/help_viewer/help_window.h"
#include "platform/display_check.h"

int main(int argc, char** argv) {
    // This has to come before QApplication, which ends the process itself when it cannot reach a
    // display. The message goes to stderr, as no window can be shown.
    if (const std::optional<std::string> unreachable = qw::UnreachableDisplayMessage(argc, argv)) {
        std::fprintf(stderr, "%s\n", unreachable->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    // QApplication has by now removed Qt's own options, such as -style, from the list.
    const QStringList arguments = QApplication::arguments();
    const QString path = arguments.size() > 1 ? arguments.at(1) : QStringLiteral("qwhlp4.hlp");
    qw::HelpWindow window;
    if (!window.Open(path)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quirkwall Help"),
                        QStringLiteral("The help file could not be opened:\n%1").arg(path),
                        QMessageBox::Ok);
        // Keeps a path that looks like markup from being rendered as rich text.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return 1;
    }
    window.show();
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}
