// The system reports of a Linux machine.
//
//   Registered owner   the full name of the user's entry in the account database (the first
//                      field of its comment field), read as the program's effective user
//   Organisation       the first line of /etc/organization, the file in which Unix systems
//                      traditionally record the organisation for mail and news programs; no
//                      file is a missing value
//   System kind        PRETTY_NAME of /etc/os-release (or /usr/lib/os-release)
//   Version, build     the kernel release: "6.1.76-amd64" is version 6.01, build 76
//   Processors         the processors online; the model name of /proc/cpuinfo, and on x86 the
//                      type number of the processor family (3: 386, 4: 486, 5 and later: 586)
//   Memory             /proc/meminfo: MemAvailable (free physical), SwapFree (free paging),
//                      the share of MemTotal not available (load); free virtual is the address
//                      space the process may still map: its limit (RLIMIT_AS, or else the top of
//                      the user address space) less what it has mapped
//
// A text that is not valid UTF-8 is of the binary kind, which the About box does not show. The
// parsers are exposed for tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "info/system_info.h"

namespace qw {

struct LinuxSources {
    std::string organizationFile = "/etc/organization";
    std::string osReleaseFile = "/etc/os-release";
    std::string osReleaseFallback = "/usr/lib/os-release";
    std::string cpuInfoFile = "/proc/cpuinfo";
    std::string memInfoFile = "/proc/meminfo";
    std::string mapsFile = "/proc/self/maps";
};

class LinuxSystemInfo : public SystemReports {
  public:
    explicit LinuxSystemInfo(LinuxSources sources = {}) : sources_(std::move(sources)) {}

    std::unique_ptr<ValueKey> OpenOwnerKey() override;
    std::optional<VersionReport> Version() override;
    ProcessorReport Processors() override;
    MemoryReport Memory() override;

  private:
    LinuxSources sources_;
};

// The full name in an account's comment field: the text before its first comma.
std::string FullNameOfComment(std::string_view comment);
// The value of PRETTY_NAME in an os-release text, its quotes and escapes undone.
std::optional<std::string> PrettyNameOfOsRelease(std::string_view text);
// Major, minor and build of a kernel release ("6.1.76-amd64"); the build is kept modulo 65536
// however many digits it has. nullopt when the release does not begin with a number.
std::optional<VersionReport> VersionOfKernelRelease(std::string_view release);

struct CpuInfo {
    std::optional<std::string> modelName;
    std::optional<std::uint32_t> family;  // x86 "cpu family"
};
CpuInfo ParseCpuInfo(std::string_view text);
// The processor type number of an x86 family.
std::optional<std::uint32_t> ProcessorTypeOfFamily(std::uint32_t family);

// Total, available and free swap of a /proc/meminfo text, in bytes.
struct MemInfo {
    std::optional<std::uint64_t> total;
    std::optional<std::uint64_t> available;
    std::optional<std::uint64_t> swapFree;
};
MemInfo ParseMemInfo(std::string_view text);
std::optional<std::uint32_t> MemoryLoadPercent(const MemInfo& info);

// What a /proc/<pid>/maps text says about the address space: the bytes mapped and the end of
// the highest mapping below the kernel's (the vsyscall page is left out).
struct AddressSpaceUse {
    std::uint64_t mapped = 0;
    std::uint64_t highestEnd = 0;
};
std::optional<AddressSpaceUse> ParseMaps(std::string_view text);
// The user address space: the power of two at or above the highest mapping's end (the stack
// lies at its top).
std::uint64_t UserAddressSpaceSize(std::uint64_t highestEnd);

// Is `text` valid UTF-8?
bool IsUtf8(std::string_view text);

}  // namespace qw
