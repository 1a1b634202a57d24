// Room in the address space, asked for before work whose allocations cannot fail cleanly.
//
// Memory that runs out is only ever met as a failed allocation where the process has a limit on
// its address space or data (setrlimit); elsewhere the kernel lends pages and ends a process
// that takes too many. Under such a limit, Qt's painters and font handling, and the font
// configuration library below them, crash on a failed allocation instead of reporting it. So
// the room they need is asked for first, where a refusal is a std::bad_alloc, and only one
// thread draws where the limit leaves too little room for several.
#pragma once

#include <cstddef>

namespace qw::cli {

// Throws std::bad_alloc unless `bytes` can be allocated at this moment. Nothing is kept.
void EnsureRoom(std::size_t bytes);

// The address space a worker thread of a run may take at most: its stack, the heap the C library
// gives each thread (reserved 64 MB at a time, mapped twice that size while it is aligned), and
// the item it draws at its peak (about 60 MB for a picture or a part of a PDF of the largest
// mazes).
inline constexpr std::size_t kJobRoomBytes = std::size_t{256} << 20;

// How many of `jobs` can run side by side within the limit on the process's address space and
// data, one share of kJobRoomBytes each and one more for the thread that writes what they draw:
// `jobs` when there is no limit or room enough, else fewer, and 1 (the calling thread does all
// the work) when there is no room for two.
int JobsWithinMemoryLimit(int jobs);

}  // namespace qw::cli
