#include "shell/program_end.h"

#include <QApplication>
#include <QWidget>

namespace qw {

void ApplicationEnd::EndNow() {
    // Hidden rather than closed: closing the main window would ask for the exit once more.
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) w->hide();
    QCoreApplication::exit(0);
}

}  // namespace qw
