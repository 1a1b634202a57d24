// The pause that keeps the windows painted during a long operation.
#pragma once

namespace qw {

// Processes the pending window events `passes` times in a row; stops early once no window of
// the program is open (visible).
void YieldEvents(int passes);

// True while at least one top-level window of the program is visible.
bool AnyWindowOpen();

}  // namespace qw
