// Which of Qt's window systems the program runs on, chosen before the application is made, and
// what that window system tells the program about its windows.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <string>

namespace qw {

// The platform to ask Qt for, or empty to leave the choice to Qt: empty when the user named one
// in QT_QPA_PLATFORM (`chosen`); X11, "xcb", when an X display answers (on a Wayland desktop,
// its Xwayland), where the windows keep their designed places and the window manager reads
// their hints; else empty, so that a session with no X display runs on Wayland.
QByteArray PlatformToAsk(const QByteArray& chosen, const QByteArray& display,
                         const std::function<bool()>& xDisplayAnswers);

// Puts PlatformToAsk's answer for this process into QT_QPA_PLATFORM. Call before the
// application object is made. An X display that has just answered (`answeringXDisplay`, a
// DISPLAY value) is taken to answer without a second connection.
void ChooseWindowSystem(const std::string& answeringXDisplay = {});

// Whether the window system named `platformName` (QGuiApplication::platformName) tells the
// program where its windows are and lets it place them. Wayland does neither: a window there
// reads as placed at its decoration's offset.
bool WindowSystemTellsPlaces(const QString& platformName);

}  // namespace qw
