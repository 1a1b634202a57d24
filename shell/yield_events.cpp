#include "shell/yield_events.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

namespace qw {

bool AnyWindowOpen() {
    // Asked after every pass of every pause: the window found open last time is asked first,
    // and only when it has closed are the others looked at (the window system's top-level
    // windows: a handful, where the widgets are hundreds).
    static QPointer<QWindow> lastOpen;
    if (lastOpen && lastOpen->isVisible()) return true;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* w : windows) {
        if (w->isVisible()) {
            lastOpen = w;
            return true;
        }
    }
    return false;
}

void YieldEvents(int passes) {
    for (int i = 0; i < passes; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents);
        if (!AnyWindowOpen()) break;
    }
}

}  // namespace qw
