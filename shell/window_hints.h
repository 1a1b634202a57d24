// Hints to the window manager that Qt's window flags cannot express.
#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

namespace qw {

// Asks the window manager to give `window` a title bar and a fixed border with no close box
// and no system menu, and to offer only moving it: a dialog that its own buttons close. To be
// called whenever the window is about to be shown (its native window exists by then). Does
// nothing where the window system has no such hint; a window that is closed regardless gets
// its usual close event.
void AskForNoCloseBox(QWidget& window);

// Where the X server has the top left corner of `window`'s inside, in pixels of the screen,
// asked of the server itself: a window manager that moves a window without telling it (weston's
// for Xwayland) leaves Qt's own record behind. None where the window system is not X11.
std::optional<QPoint> InsideCornerOnScreen(const QWidget& window);

}  // namespace qw
