/*
 * Settles Qt's platform through the environment, which Qt reads when the application object is
 * made. PlatformToAsk decides from the values and the probe it is handed; ChooseWindowSystem
 * supplies the real ones and stores the answer.
 */
#include "shell/window_system.h"

#include <xcb/xcb.h>

namespace qw {

namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
constexpr char kX11Platform[] = "xcb";

// Connects to the X display named by DISPLAY and leaves again.
bool XDisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, so the error is asked of it and it is
    // disconnected either way.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

}  // namespace

QByteArray PlatformToAsk(const QByteArray& chosen, const QByteArray& display,
                         const std::function<bool()>& xDisplayAnswers) {
    if (!chosen.isEmpty()) return {};
    // The probe runs last, so no connection is tried when DISPLAY is empty.
    if (!display.isEmpty() && xDisplayAnswers()) return kX11Platform;
    return {};
}

void ChooseWindowSystem(const std::string& answeringXDisplay) {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray platform = PlatformToAsk(qgetenv(kPlatformVariable), display, [&] {
        return (!answeringXDisplay.empty() && display == answeringXDisplay.c_str()) ||
               XDisplayAnswers();
    });
    if (!platform.isEmpty()) qputenv(kPlatformVariable, platform);
}

bool WindowSystemTellsPlaces(const QString& platformName) {
    // The prefix also matches variants such as "wayland-egl".
    return !platformName.startsWith(QLatin1String("wayland"));
}

}  // namespace qw
