// Whether the graphical display the program is about to open can be reached, asked before the
// application is made: where Qt's platform finds no display, it ends the process with an abort
// and advice that does not fit. The program says what it needs instead, in one line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qw {

// The platforms Qt will try, in order, for these arguments and this environment: the one the
// `-platform` argument or QT_QPA_PLATFORM names (a list separated by ";" stays a list), else
// Qt's own choice, Wayland first in a Wayland session and then X11.
std::vector<std::string> PlatformsToTry(int argc, char** argv);

// Whether the X server `name` (a DISPLAY value; empty for none) answers a connection.
bool XDisplayReachable(const std::string& name);
// Whether a Wayland compositor listens on `name` (a WAYLAND_DISPLAY value: a socket name in
// XDG_RUNTIME_DIR, or a path).
bool WaylandDisplayReachable(const std::string& name);

// Null when one of the platforms to try needs no display or reaches its display; else the one
// line to print, naming the displays tried. Where it is an X display that answered, its name goes
// into `answeringXDisplay` (when given), so that nobody needs to connect to it again to know.
std::optional<std::string> UnreachableDisplayMessage(int argc, char** argv,
                                                     std::string* answeringXDisplay = nullptr);

}  // namespace qw
