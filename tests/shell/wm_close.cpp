// Asks a window to close as a window manager does when its close box is used; the X servers of
// the tests run without a window manager.
//   wm_close <window id>
#include <cstdio>
#include <cstdlib>

#include "tests/shell/x11_screen.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <window id>\n", argv[0]);
        return 2;
    }
    const qw::test::X11Connection x;
    if (!x.ok()) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    x.AskToClose(static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0)));
    return 0;
}
