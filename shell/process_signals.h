// Signal settings the whole program runs with, made once at its start.
#pragma once

namespace qw {

// A file size limit (ulimit -f) would otherwise end the program with SIGXFSZ in the middle of a
// save, losing the maze; ignored, the write fails with EFBIG and the save reports it like any
// other failure to write.
void IgnoreFileSizeLimitSignal();

}  // namespace qw
