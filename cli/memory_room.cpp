#include "cli/memory_room.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace qw::cli {

void EnsureRoom(std::size_t bytes) {
    void* room = std::malloc(bytes);
    // Kept from being optimised away with its free.
    asm volatile("" : : "r"(room) : "memory");
    if (room == nullptr) throw std::bad_alloc();
    std::free(room);
}

namespace {

// The smaller of the soft limits on the address space and on the data of the process, in bytes;
// 0 when there is none.
unsigned long long MemoryLimit() {
    unsigned long long limit = 0;
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit r{};
        if (::getrlimit(resource, &r) != 0 || r.rlim_cur == RLIM_INFINITY) continue;
        const auto bytes = static_cast<unsigned long long>(r.rlim_cur);
        limit = limit == 0 ? bytes : std::min(limit, bytes);
    }
    return limit;
}

// The address space the process takes now, in bytes; 0 when it cannot be read.
unsigned long long AddressSpaceInUse() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    unsigned long long pages = 0;
    const bool read = std::fscanf(statm, "%llu", &pages) == 1;
    std::fclose(statm);
    return read ? pages * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace

int JobsWithinMemoryLimit(int jobs) {
    if (jobs <= 1) return jobs;
    const unsigned long long limit = MemoryLimit();
    if (limit == 0) return jobs;
    const unsigned long long used = AddressSpaceInUse();
    // Unknown use under a limit: no room can be counted on.
    if (used == 0 || used >= limit) return 1;
    const unsigned long long shares = (limit - used) / kJobRoomBytes;
    // One share is the writing thread's.
    if (shares < 3) return 1;
    return static_cast<int>(
        std::min<unsigned long long>(static_cast<unsigned long long>(jobs), shares - 1));
}

}  // namespace qw::cli
