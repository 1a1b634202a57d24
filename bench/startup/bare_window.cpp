// The least a Qt program does to put a window on the screen: the start-up benchmark's reference.
// Built like the program (the same Qt, the same event loop), it shows one empty window of the
// size given on the command line and waits.
#include <QApplication>
#include <QWidget>

#include "shell/event_dispatcher.h"

int main(int argc, char** argv) {
    qw::ChooseEventDispatcher();
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int width = args.size() > 2 ? args[1].toInt() : 400;
    const int height = args.size() > 2 ? args[2].toInt() : 300;
    QWidget window;
    window.resize(width > 0 ? width : 400, height > 0 ? height : 300);
    window.show();
    return QApplication::exec();
}
