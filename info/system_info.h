// The computer's own reports that the About box shows: the registered owner and organisation,
// the kind, version and build of the operating system, the processors and the free memory.
// They come through one interface, so that the box can be fed any report, missing ones
// included; the reports of a Linux system are in linux_system_info.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qw {

// The kind of a value that holds plain text; the only kind the About box reads.
inline constexpr std::uint32_t kPlainTextValue = 1;
// The kind of a value that holds bytes that are not text.
inline constexpr std::uint32_t kBinaryValue = 3;

inline constexpr const char* kOwnerValue = "RegisteredOwner";
inline constexpr const char* kOrganizationValue = "RegisteredOrganization";

// An open key of named values, each a kind and a string of bytes (NUL bytes included).
class ValueKey {
  public:
    virtual ~ValueKey() = default;
    struct ValueInfo {
        std::uint32_t kind = 0;
        std::size_t size = 0;
    };
    // The kind and size of a value without its data; nullopt when the value is missing.
    virtual std::optional<ValueInfo> QueryInfo(std::string_view name) const = 0;
    // The value's bytes when they fit in `capacity` bytes; nullopt when they do not or when the
    // value cannot be read.
    virtual std::optional<std::string> QueryData(std::string_view name,
                                                 std::size_t capacity) const = 0;
};

// A key whose values are held in memory, read from wherever the system keeps them.
class StoredKey : public ValueKey {
  public:
    struct Value {
        std::uint32_t kind = kPlainTextValue;
        std::string data;
    };
    using Values = std::map<std::string, Value, std::less<>>;
    explicit StoredKey(Values values) : values_(std::move(values)) {}

    std::optional<ValueInfo> QueryInfo(std::string_view name) const override;
    std::optional<std::string> QueryData(std::string_view name,
                                         std::size_t capacity) const override;

  private:
    Values values_;
};

struct VersionReport {
    // The system's own name for itself ("Debian GNU/Linux 12 (bookworm)"), when it gives one.
    std::optional<std::string> kindName;
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t build = 0;  // taken modulo 65536 when shown
};

struct ProcessorReport {
    std::uint32_t count = 0;               // processors online
    std::optional<std::uint32_t> type;     // a processor type number (386, 486, 586, ...)
    std::optional<std::string> modelName;  // the model name as the system reports it
};

// Free figures in bytes, 64-bit: today's machines have far more than 2 GB of each.
struct MemoryReport {
    std::optional<std::uint32_t> loadPercent;  // physical memory in use
    std::optional<std::uint64_t> freePhysical;
    std::optional<std::uint64_t> freePaging;   // free swap
    std::optional<std::uint64_t> freeVirtual;  // free address space of the process
};

class SystemReports {
  public:
    virtual ~SystemReports() = default;
    // The key that holds the registered owner and organisation; null when it cannot be opened.
    // The key is closed when the pointer goes.
    virtual std::unique_ptr<ValueKey> OpenOwnerKey() = 0;
    // nullopt when the version cannot be read.
    virtual std::optional<VersionReport> Version() = 0;
    virtual ProcessorReport Processors() = 0;
    virtual MemoryReport Memory() = 0;
};

// The part of `text` before its first NUL character, or all of it when it holds none.
std::string TrimAtNull(std::string_view text);

// Reads the plain-text value `name` of `key` into `out` and returns true. Returns false when the
// value is missing or of another kind, leaving `out` untouched, or when its data cannot be read.
bool ReadRegistryString(const ValueKey& key, std::string_view name, std::string& out);

}  // namespace qw
