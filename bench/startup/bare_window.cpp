// The least a Qt program does to put a window on the screen: the start-up benchmark's reference.
// Built like the program (the same Qt, the same event loop), it shows one empty window of the
// size and at the place given on the command line, and waits. Given a text as well, the window
// shows it in one label: the least any window with text costs, as Qt reads the font
// configuration at its first use of a font.
//   quirkwall_bare_window WIDTH HEIGHT [LEFT TOP [TEXT]]
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const int width = args.size() > 2 ? args[1].toInt() : 400;
    const int height = args.size() > 2 ? args[2].toInt() : 300;
    QWidget window;
    window.resize(width > 0 ? width : 400, height > 0 ? height : 300);
    if (args.size() > 4) window.move(args[3].toInt(), args[4].toInt());
    if (args.size() > 5) {
        auto* label = new QLabel(args[5], &window);
        label->setTextFormat(Qt::PlainText);
        label->move(0, 0);
    }
    window.show();
    return QApplication::exec();
}
