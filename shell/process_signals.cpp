/*
 * Makes the whole process ignore SIGXFSZ, whichever thread is writing.
 */
#include "shell/process_signals.h"

#include <csignal>

namespace qw {

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace qw
