/*
 * Writes the Motif hints property straight onto the window through Qt's own X connection. On
 * another platform, or without a connection, the call returns with the window unchanged.
 */
#include "shell/window_hints.h"

#include "shell/motif_hints.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace qw {

void AskForNoCloseBox(QWidget& window) {
#if QT_CONFIG(xcb)
    // Only the X platform itself: others (offscreen) may answer for X without a connection.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !window.isWindow())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    // winId() creates the native window if there is none yet.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, sizeof motif::kProperty - 1, motif::kProperty);
    // Waits for the server's answer; xcb hands the reply over as malloc'ed memory, hence std::free
    // as the deleter.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    if (!atom) return;
    // The first word says which of the following fields count: functions and decorations, so the
    // last two stay zero.
    const std::array<std::uint32_t, 5> hints = {
        motif::kHintsFunctions | motif::kHintsDecorations, motif::kFunctionMove,
        motif::kDecorationBorder | motif::kDecorationTitle, 0, 0};
    // The same atom serves as the property's name and its type, and 32 is the width of each item
    // in bits.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom->atom, atom->atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    // Requests wait in xcb's buffer until flushed, so this sends the hint now rather than with
    // some later request.
    xcb_flush(c);
#else
    (void)window;
#endif
}

}  // namespace qw
