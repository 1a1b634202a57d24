#include "shell/event_dispatcher.h"

#include <QByteArray>
#include <QtGlobal>

namespace qw {

void ChooseEventDispatcher() {
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", QByteArrayLiteral("1"));
}

}  // namespace qw
