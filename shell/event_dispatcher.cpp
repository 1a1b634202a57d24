#include "shell/event_dispatcher.h"

#include <QAbstractEventDispatcher>
#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include "shell/lean_event_dispatcher.h"

namespace qw {

namespace {

// Qt's plain Unix dispatcher does a pass in half the time of the GLib one, and nothing in the
// program needs GLib's main loop. The platform's own pass (which the lean dispatcher runs for
// the window system's events where the platform needs it) is made by the same rule.
void PreferPlainUnixDispatcher() {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", QByteArrayLiteral("1"));
}

}  // namespace

void ChooseEventDispatcher() {
    const bool qtChosen = qEnvironmentVariableIsSet("QT_NO_GLIB") ||
                          qgetenv(kDispatcherChoiceVariable) == QByteArrayLiteral("qt");
    PreferPlainUnixDispatcher();
    if (qtChosen) return;
    // The application takes ownership of it.
    QCoreApplication::setEventDispatcher(new LeanEventDispatcher);
}

void ChooseQtEventDispatcher() { PreferPlainUnixDispatcher(); }

bool RunsOnLeanEventDispatcher() {
    return qobject_cast<LeanEventDispatcher*>(QAbstractEventDispatcher::instance()) != nullptr;
}

}  // namespace qw
