/*
 * Gathers the system reports from the account database, system calls and text files. ReadWholeFile
 * fetches a text, Lines cuts it up, and a parser free of file access picks out the fields; the
 * LinuxSystemInfo methods join these steps and add what uname, sysconf and getrlimit say. Lines
 * and Trim return views, so the text they cut must outlive the pieces. In the processor and memory
 * reports an unreadable file leaves only its own figures unset.
 */
#include "info/linux_system_info.h"

#include <pwd.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace qw {

namespace {

constexpr std::uint64_t kBuildModulus = 65536;
constexpr std::uint64_t kKilobyte = 1024;
constexpr std::uint64_t kPercent = 100;
// The account database gives no hint how long its entry is; this is the usual upper bound.
constexpr std::size_t kAccountBufferSize = 16384;
constexpr std::uint32_t kFamily386 = 3;
constexpr std::uint32_t kFamily486 = 4;
constexpr std::uint32_t kFamilyPentium = 5;
constexpr std::uint32_t kType386 = 386;
constexpr std::uint32_t kType486 = 486;
constexpr std::uint32_t kTypePentium = 586;

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Files under /proc report a size of zero, so the text is read up to its end and not sized
    // beforehand.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The pieces are views into `text`. A final newline adds no empty line, but blank lines within the
// text are kept: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Succeeds only when the whole of `s` is one number: empty text, blanks, a trailing unit or a
// value too large for T give nullopt. from_chars does not skip leading blanks, so padded values
// have to be trimmed first.
template <typename T>
std::optional<T> Number(std::string_view s, int base = 10) {
    T value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value, base);
    if (error != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// A text as a value of the owner key: plain text when it is valid UTF-8, else binary.
StoredKey::Value TextValue(std::string text) {
    const std::uint32_t kind = IsUtf8(text) ? kPlainTextValue : kBinaryValue;
    // A text value is stored with its closing NUL, as the reader expects.
    if (kind == kPlainTextValue) text.push_back('\0');
    return {kind, std::move(text)};
}

}  // namespace

// Walks from lead byte to lead byte; the lead's high bits say how many continuation bytes follow,
// and each of those adds six bits to the code. For C3 A9, 0x03 shifted left by six plus 0x29 makes
// 0xE9.
bool IsUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte, at i + extra, must lie within the text; this keeps the loop
        // below from reading past a sequence cut short at the end.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        // Overlong forms, surrogates and values beyond the last code point are not text.
        static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // The table is indexed by the number of continuation bytes: C0 80 decodes to 0, below the
        // 0x80 a two-byte form must reach, and fails.
        if (code < kSmallest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += extra + 1;
    }
    return true;
}

std::string FullNameOfComment(std::string_view comment) {
    return std::string(comment.substr(0, comment.find(',')));
}

std::optional<std::string> PrettyNameOfOsRelease(std::string_view text) {
    static constexpr std::string_view kKey = "PRETTY_NAME=";
    for (std::string_view line : Lines(text)) {
        line = Trim(line);
        if (!line.starts_with(kKey)) continue;
        line.remove_prefix(kKey.size());
        // Shell-like quoting: one pair of quotes around the value; within double quotes a
        // backslash takes the next character literally.
        std::string value;
        if (!line.empty() && (line.front() == '"' || line.front() == '\'')) {
            const char quote = line.front();
            // A missing closing quote takes the rest of the line, and text after the closing quote
            // is dropped.
            for (std::size_t i = 1; i < line.size() && line[i] != quote; ++i) {
                // Without the length test a backslash ending the line would move `i` past the last
                // character.
                if (quote == '"' && line[i] == '\\' && i + 1 < line.size()) ++i;
                value += line[i];
            }
        } else {
            value = std::string(line);
        }
        return value;
    }
    return std::nullopt;
}

std::optional<VersionReport> VersionOfKernelRelease(std::string_view release) {
    // Up to three numbers separated by dots; the rest ("-amd64") is not looked at.
    std::uint64_t parts[3] = {0, 0, 0};
    std::size_t i = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t start = i;
        while (i < release.size() && release[i] >= '0' && release[i] <= '9') {
            const std::uint64_t digit = static_cast<std::uint64_t>(release[i] - '0');
            // The build is only ever shown modulo 65536, which digit-wise reduction keeps.
            parts[part] =
                part == 2 ? (parts[part] * 10 + digit) % kBuildModulus : parts[part] * 10 + digit;
            // Checked after each digit: a part within 32 bits times ten plus nine still fits 64
            // bits, so the sum cannot wrap before the test sees it.
            if (part < 2 && parts[part] > std::numeric_limits<std::uint32_t>::max())
                return std::nullopt;
            ++i;
        }
        // Only the first number is required; "6." and "6.x" both give version 6.0, build 0.
        if (i == start) {
            if (part == 0) return std::nullopt;
            break;
        }
        if (part == 2 || i >= release.size() || release[i] != '.') break;
        ++i;
    }
    VersionReport v;
    v.major = parts[0];
    v.minor = parts[1];
    v.build = parts[2];
    return v;
}

CpuInfo ParseCpuInfo(std::string_view text) {
    CpuInfo info;
    for (std::string_view line : Lines(text)) {
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, colon));
        const std::string_view value = Trim(line.substr(colon + 1));
        if ((key == "model name" || key == "cpu model") && !info.modelName && !value.empty())
            info.modelName = std::string(value);
        else if (key == "cpu family" && !info.family)
            info.family = Number<std::uint32_t>(value);
    }
    return info;
}

std::optional<std::uint32_t> ProcessorTypeOfFamily(std::uint32_t family) {
    if (family == kFamily386) return kType386;
    if (family == kFamily486) return kType486;
    if (family >= kFamilyPentium) return kTypePentium;
    return std::nullopt;
}

MemInfo ParseMemInfo(std::string_view text) {
    MemInfo info;
    std::optional<std::uint64_t> memFree;
    for (std::string_view line : Lines(text)) {
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, colon);
        std::string_view value = Trim(line.substr(colon + 1));
        // Figures are in kB (kibibytes).
        std::uint64_t scale = 1;
        if (value.ends_with(" kB")) {
            value.remove_suffix(3);
            scale = kKilobyte;
        }
        const auto n = Number<std::uint64_t>(Trim(value));
        // Divides the limit rather than multiplying the figure, so an oversized count is skipped
        // before it can wrap. A value of "16384 kB" gives 16384 * 1024 = 16777216 bytes.
        if (!n || *n > std::numeric_limits<std::uint64_t>::max() / scale) continue;
        const std::uint64_t bytes = *n * scale;
        if (key == "MemTotal")
            info.total = bytes;
        else if (key == "MemAvailable")
            info.available = bytes;
        else if (key == "MemFree")
            memFree = bytes;
        else if (key == "SwapFree")
            info.swapFree = bytes;
    }
    // Kernels before 3.14 have no MemAvailable.
    if (!info.available) info.available = memFree;
    return info;
}

std::optional<std::uint32_t> MemoryLoadPercent(const MemInfo& info) {
    if (!info.total || !info.available || *info.total == 0) return std::nullopt;
    const std::uint64_t available = std::min(*info.available, *info.total);
    // In 128-bit so that no total overflows.
    const auto used = static_cast<unsigned __int128>(*info.total - available) * kPercent;
    // Division drops the fraction: with 255 of 1000 bytes available, 745 * 100 / 1000 gives 74.
    // Capping the available figure at the total keeps the subtraction from wrapping and the result
    // within 0 to 100.
    return static_cast<std::uint32_t>(used / *info.total);
}

std::optional<AddressSpaceUse> ParseMaps(std::string_view text) {
    AddressSpaceUse use;
    bool any = false;
    for (std::string_view line : Lines(text)) {
        // The vsyscall page lies in the kernel's half, where it would push highestEnd far above
        // the user stack.
        if (line.empty() || line.ends_with("[vsyscall]")) continue;
        const auto dash = line.find('-');
        const auto blank = line.find(' ');
        // The first dash has to come before the first blank, since permissions and paths may hold
        // dashes too. One malformed line rejects the whole text, as a partial sum would overstate
        // the free space.
        if (dash == std::string_view::npos || blank == std::string_view::npos || blank < dash)
            return std::nullopt;
        const auto start = Number<std::uint64_t>(line.substr(0, dash), 16);
        const auto end = Number<std::uint64_t>(line.substr(dash + 1, blank - dash - 1), 16);
        if (!start || !end || *end < *start) return std::nullopt;
        use.mapped += *end - *start;
        use.highestEnd = std::max(use.highestEnd, *end);
        any = true;
    }
    if (!any) return std::nullopt;
    return use;
}

std::uint64_t UserAddressSpaceSize(std::uint64_t highestEnd) {
    // Above 2^63 the next power of two does not fit 64 bits and bit_ceil would be undefined. Below
    // that, a stack ending at 0x7ffd12345000 gives 0x800000000000, which is 2^47.
    if (highestEnd > (std::uint64_t{1} << 63)) return highestEnd;
    return std::bit_ceil(highestEnd);
}

std::unique_ptr<ValueKey> LinuxSystemInfo::OpenOwnerKey() {
    passwd entry{};
    passwd* found = nullptr;
    // The strings in `entry` point into this buffer, so it has to live until the name has been
    // copied out of pw_gecos.
    std::vector<char> buffer(kAccountBufferSize);
    // getpwuid_r returns 0 with a null `found` when the user has no entry, so both are tested.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return nullptr;
    StoredKey::Values values;
    values.emplace(kOwnerValue, TextValue(FullNameOfComment(entry.pw_gecos ? entry.pw_gecos : "")));
    if (const auto organization = ReadWholeFile(sources_.organizationFile)) {
        const std::string_view text = *organization;
        std::string firstLine(Trim(text.substr(0, text.find('\n'))));
        values.emplace(kOrganizationValue, TextValue(std::move(firstLine)));
    }
    return std::make_unique<StoredKey>(std::move(values));
}

std::optional<VersionReport> LinuxSystemInfo::Version() {
    utsname names{};
    if (uname(&names) != 0) return std::nullopt;
    std::optional<VersionReport> v = VersionOfKernelRelease(names.release);
    // A release without a leading number still yields a report, so that the system's name can be
    // shown.
    if (!v) v = VersionReport{};
    std::optional<std::string> osRelease = ReadWholeFile(sources_.osReleaseFile);
    // The fallback is tried only when the first file cannot be read, not when it lacks a
    // PRETTY_NAME.
    if (!osRelease) osRelease = ReadWholeFile(sources_.osReleaseFallback);
    if (osRelease) {
        std::optional<std::string> name = PrettyNameOfOsRelease(*osRelease);
        if (name && IsUtf8(*name)) v->kindName = std::move(name);
    }
    return v;
}

ProcessorReport LinuxSystemInfo::Processors() {
    ProcessorReport p;
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    p.count = online > 0 ? static_cast<std::uint32_t>(online) : 1;
    CpuInfo cpu;
    if (const auto text = ReadWholeFile(sources_.cpuInfoFile)) cpu = ParseCpuInfo(*text);
    if (cpu.family) p.type = ProcessorTypeOfFamily(*cpu.family);
    if (cpu.modelName && IsUtf8(*cpu.modelName)) p.modelName = std::move(cpu.modelName);
    if (!p.modelName && !p.type) {
        // No model name and no type number: the machine's architecture names the processor.
        utsname names{};
        if (uname(&names) == 0) p.modelName = names.machine;
    }
    return p;
}

MemoryReport LinuxSystemInfo::Memory() {
    MemoryReport m;
    if (const auto text = ReadWholeFile(sources_.memInfoFile)) {
        const MemInfo info = ParseMemInfo(*text);
        m.freePhysical = info.available;
        m.freePaging = info.swapFree;
        m.loadPercent = MemoryLoadPercent(info);
    }
    if (const auto text = ReadWholeFile(sources_.mapsFile)) {
        if (const auto use = ParseMaps(*text)) {
            rlimit limit{};
            std::uint64_t space = UserAddressSpaceSize(use->highestEnd);
            // A lower RLIMIT_AS replaces the top of the address space: with 1024 MiB allowed and
            // 300 MiB mapped, 724 MiB remain.
            if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
                space = std::min<std::uint64_t>(space, limit.rlim_cur);
            // Mappings may already exceed a limit that was lowered later; the result is then 0 and
            // not a wrapped number.
            m.freeVirtual = space > use->mapped ? space - use->mapped : 0;
        }
    }
    return m;
}

}  // namespace qw
