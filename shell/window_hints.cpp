/*
 * Talks to the X server directly over the connection Qt already holds, to read a window's true
 * position and to set a window manager hint. Both functions get that connection from XConnection
 * and do nothing, or return no value, when it is null. Builds without xcb keep only those empty
 * answers.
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

namespace {

#if QT_CONFIG(xcb)
// The X connection when the program runs on X11 itself: others (offscreen) may answer for X
// without a connection.
xcb_connection_t* XConnection() {
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
#endif

}  // namespace

std::optional<QPoint> InsideCornerOnScreen(const QWidget& window) {
#if QT_CONFIG(xcb)
    xcb_connection_t* c = XConnection();
    // internalWinId only reads the id, so asking for the position never creates a native window.
    if (!c || !window.isWindow() || !window.internalWinId()) return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen) return std::nullopt;
    // Translates the window's own (0, 0) into root coordinates. The call waits for the server's
    // reply, which xcb allocates with malloc, hence std::free.
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> corner(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, screen->root, 0, 0),
                                        nullptr),
        &std::free);
    if (!corner) return std::nullopt;
    // X counts device pixels; the program places windows in logical ones.
    const qreal ratio = window.devicePixelRatioF();
    // With a ratio of 2, a corner at device pixel 301 becomes 150.5 and rounds to 151.
    return QPoint(qRound(corner->dst_x / ratio), qRound(corner->dst_y / ratio));
#else
    (void)window;
    return std::nullopt;
#endif
}

void AskForNoCloseBox(QWidget& window) {
#if QT_CONFIG(xcb)
    xcb_connection_t* c = XConnection();
    if (!c || !window.isWindow()) return;
    // Unlike internalWinId, winId creates the native window if there is none yet, so the property
    // has something to be set on.
    const auto id = static_cast<xcb_window_t>(window.winId());
    // The 0 has the server create the atom if it is unknown; the length leaves out the terminating
    // zero.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(c, 0, sizeof motif::kProperty - 1, motif::kProperty);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
    if (!atom) return;
    // The first word says which of the following fields count: functions, then decorations. The
    // last two stay 0 and are not flagged.
    const std::array<std::uint32_t, 5> hints = {
        motif::kHintsFunctions | motif::kHintsDecorations, motif::kFunctionMove,
        motif::kDecorationBorder | motif::kDecorationTitle, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atom->atom, atom->atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    // No reply is awaited, so without the flush the request could sit in xcb's buffer.
    xcb_flush(c);
#else
    (void)window;
#endif
}

}  // namespace qw
