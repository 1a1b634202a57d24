// The event dispatcher the program runs on.
#pragma once

namespace qw {

// Set to "qt" in the environment, it runs the program on Qt's plain Unix dispatcher.
inline constexpr char kDispatcherChoiceVariable[] = "QW_EVENT_DISPATCHER";

// To be called before the QApplication is made. The pauses of the maze operations process
// pending events a few thousand times per build, nearly always with nothing pending, so the
// program runs on its own lean dispatcher (shell/lean_event_dispatcher.h). An explicit choice of
// Qt's dispatchers in the environment is left alone: QT_NO_GLIB set to anything, or
// QW_EVENT_DISPATCHER=qt for Qt's plain Unix dispatcher.
void ChooseEventDispatcher();

// Qt's plain Unix dispatcher whatever the environment says: for comparing the two.
void ChooseQtEventDispatcher();

// Whether the main thread runs on the program's own dispatcher (once the application exists).
bool RunsOnLeanEventDispatcher();

}  // namespace qw
