// The pause that keeps the windows painted during a long operation.
#pragma once

#include <chrono>
#include <functional>

namespace qw {

// Processes the pending window events `passes` times in a row; stops early once no window of
// the program is open (visible).
void YieldEvents(int passes);

// The same passes spread evenly over at least `span`, counted from the end of the first pass:
// for a pause that must let something stay on the screen for a while. The passes stay as many;
// the time between them is slept.
void YieldEvents(int passes, std::chrono::nanoseconds span);

// The same passes; while `notShownYet` says that something the pause is to show has not reached
// the screen, each pass waits a little longer before the next (half a second in all at most),
// so the window system's answer can come within the pause. The passes stay as many.
void YieldEvents(int passes, const std::function<bool()>& notShownYet);

// True while at least one top-level window of the program is visible.
bool AnyWindowOpen();

}  // namespace qw
