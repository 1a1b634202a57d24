#include "widgets/window_accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <algorithm>
#include <mutex>
#include <vector>

namespace qw {

namespace {

// The program's classes live in its namespace; the toolkit's own windows made straight from a
// plain widget (menus, tool tips) keep the interfaces the toolkit gives them.
bool IsTheProgramsOwn(const QMetaObject& kind) {
    return qstrncmp(kind.className(), "qw::", 4) == 0;
}

std::mutex pictureKindsLock;
std::vector<const QMetaObject*> pictureKinds;

bool ShowsOnlyAPicture(const QMetaObject& kind) {
    const std::lock_guard lock(pictureKindsLock);
    return std::find(pictureKinds.begin(), pictureKinds.end(), &kind) != pictureKinds.end();
}

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    const QMetaObject& kind = *object->metaObject();
    // Asked once for each class of the object, most derived first: answered for that one only,
    // so the toolkit's own interfaces of the base classes stay in charge everywhere else.
    if (className != QLatin1String(kind.className())) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (ShowsOnlyAPicture(kind)) return new QAccessibleWidget(widget, QAccessible::Graphic);
    // A window class of the program's own made straight from a plain widget; those made from
    // the toolkit's dialog and main window answer through the toolkit's interfaces.
    if (widget->isWindow() && IsTheProgramsOwn(kind) &&
        kind.superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(
            widget, widget->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallWindowAccessibility() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(MakeAccessible); });
}

void InstallPictureAccessibility(const QMetaObject& kind) {
    InstallWindowAccessibility();
    const std::lock_guard lock(pictureKindsLock);
    if (std::find(pictureKinds.begin(), pictureKinds.end(), &kind) == pictureKinds.end())
        pictureKinds.push_back(&kind);
}

}  // namespace qw
