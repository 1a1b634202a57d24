// Opens a help file in the help viewer's window as the viewer does, shows it and paints it once,
// then prints what it shows and ends: "unreadable" when the file is refused, else "shown" and
// the page's text. The limits test runs it as a process of its own, with a deadline.
#include <QApplication>
#include <cstdio>

#include "info/help_viewer/help_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) return 2;
    qw::HelpWindow window;
    if (!window.Open(QString::fromLocal8Bit(argv[1]))) {
        std::printf("unreadable\n");
        return 0;
    }
    window.show();
    window.grab();
    std::printf("shown\n%s\n", window.browser().toPlainText().toUtf8().constData());
    return 0;
}
