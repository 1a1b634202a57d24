/*
 * Plugs the toolbar's picture buttons into Qt's accessibility layer through a factory that Qt
 * calls when an object's interface is first needed. A press requested through that interface comes
 * out as the button's own clicked signal, emitted later from the event loop. Other actions are
 * left to QAccessibleWidget.
 */
#include "shell/toolbar_accessibility.h"

#include <QAccessibleWidget>
#include <QMetaObject>
#include <mutex>

#include "shell/toolbar.h"

namespace qw {

namespace {

class ImageButtonAccessible : public QAccessibleWidget {
  public:
    explicit ImageButtonAccessible(QWidget* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    // The cast to ImageButton holds because the factory below builds this interface only for
    // objects of that class or derived from it.
    void doAction(const QString& action) override {
        // Queued, so the tool's request is answered before the command's pauses begin.
        if (action == pressAction())
            QMetaObject::invokeMethod(static_cast<ImageButton*>(widget()), &ImageButton::clicked,
                                      Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

QAccessibleInterface* MakeAccessible(const QString& className, QObject* object) {
    // Qt asks with each class name of the object in turn, most derived first, so a class derived
    // from ImageButton is still matched when its base is reached.
    if (className == QLatin1String(ImageButton::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new ImageButtonAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallToolbarAccessibility() {
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(MakeAccessible); });
}

}  // namespace qw
