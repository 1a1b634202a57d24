// The pause that keeps the windows painted during a long operation.
#pragma once

#include <chrono>

namespace qw {

// Processes the pending window events `passes` times in a row; stops early once no window of
// the program is open (visible).
void YieldEvents(int passes);

// The same passes spread evenly over at least `span`, counted from the end of the first pass:
// for a pause that must let something stay on the screen for a while. The passes stay as many;
// the time between them is slept.
void YieldEvents(int passes, std::chrono::nanoseconds span);

// True while at least one top-level window of the program is visible.
bool AnyWindowOpen();

}  // namespace qw
