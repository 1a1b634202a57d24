#include <QApplication>

#include "shell/application.h"
#include "shell/event_dispatcher.h"

int main(int argc, char** argv) {
    qw::ChooseEventDispatcher();
    QApplication app(argc, argv);
    // The program ends through its exit sequence only, never because a window was closed.
    QApplication::setQuitOnLastWindowClosed(false);
    qw::Shell shell;
    shell.Start();
    if (shell.commands().ended()) return 0;
    return QApplication::exec();
}
