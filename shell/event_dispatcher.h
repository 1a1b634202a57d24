// The event dispatcher the program runs on.
#pragma once

namespace qw {

// To be called before the QApplication is made. The pauses of the maze operations process
// pending events a few thousand times per build; the plain Unix dispatcher does a pass in half
// the time of the GLib one, and nothing in the program needs GLib's main loop. An explicit
// choice in the environment is left alone.
void ChooseEventDispatcher();

}  // namespace qw
