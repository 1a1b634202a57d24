#include "yield_events.h"

#include <QApplication>
#include <QWidget>

namespace qw {

bool AnyWindowOpen() {
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* w : windows)
        if (w->isVisible()) return true;
    return false;
}

void YieldEvents(int passes) {
    for (int i = 0; i < passes; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents);
        if (!AnyWindowOpen()) break;
    }
}

}  // namespace qw
