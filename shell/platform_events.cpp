#include "shell/platform_events.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <cstring>

#include <xcb/xcb.h>

namespace qw {

namespace {

// The dispatcher a platform makes when its only addition to Qt's Unix pass is delivering the
// queue of window-system events (the offscreen, minimal and Wayland platforms).
constexpr const char* kQueueOnlyDispatcher = "QUnixEventDispatcherQPA";

}  // namespace

PlatformEvents::PlatformEvents() = default;
PlatformEvents::~PlatformEvents() = default;

bool PlatformEvents::Attach() {
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    if (!integration) return false;
    // A platform that reads its events in the pass of the dispatcher it makes (X11 reads them
    // on a thread of its own, and hands them to the GUI in that pass) keeps that dispatcher as
    // a part of ours. It is never any thread's dispatcher: timers, sockets and wake-ups stay
    // with ours.
    std::unique_ptr<QAbstractEventDispatcher> made(integration->createEventDispatcher());
    if (made && std::strcmp(made->metaObject()->className(), kQueueOnlyDispatcher) != 0) {
        platformPass_ = std::move(made);
        kind_ = Kind::PlatformPass;
    } else {
        kind_ = Kind::QueueOnly;
    }
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        x11_ = x11->connection();
    return true;
}

bool PlatformEvents::Deliver(QEventLoop::ProcessEventsFlags flags) {
    if (kind_ == Kind::NotYet && !Attach()) return false;
    if (kind_ == Kind::PlatformPass)
        return platformPass_->processEvents(flags & ~QEventLoop::WaitForMoreEvents);
    return QWindowSystemInterface::sendWindowSystemEvents(flags);
}

void PlatformEvents::Flush() {
    if (x11_) xcb_flush(static_cast<xcb_connection_t*>(x11_));
}

}  // namespace qw
