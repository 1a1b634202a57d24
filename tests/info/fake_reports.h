// System reports for tests: every report set by hand, missing ones included, with a count of
// how often each was read.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "info/system_info.h"

namespace qw::test {

// A key whose values can also be made unreadable: their kind and size are known, their data
// query fails.
class FakeKey : public ValueKey {
  public:
    struct Value {
        std::uint32_t kind = kPlainTextValue;
        std::string data;
        bool readable = true;  // false: the data query fails
    };
    explicit FakeKey(const std::map<std::string, Value, std::less<>>& values)
        : stored_(Stored(values)) {
        for (const auto& [name, value] : values)
            if (!value.readable) unreadable_.insert(name);
    }

    std::optional<ValueInfo> QueryInfo(std::string_view name) const override {
        return stored_.QueryInfo(name);
    }
    std::optional<std::string> QueryData(std::string_view name,
                                         std::size_t capacity) const override {
        if (unreadable_.contains(name)) return std::nullopt;
        return stored_.QueryData(name, capacity);
    }

  private:
    static StoredKey::Values Stored(const std::map<std::string, Value, std::less<>>& values) {
        StoredKey::Values stored;
        for (const auto& [name, value] : values) stored[name] = {value.kind, value.data};
        return stored;
    }
    StoredKey stored_;
    std::set<std::string, std::less<>> unreadable_;
};

class FakeReports : public SystemReports {
  public:
    // nullopt: the key cannot be opened.
    std::optional<std::map<std::string, FakeKey::Value, std::less<>>> ownerKey =
        std::map<std::string, FakeKey::Value, std::less<>>{
            {kOwnerValue, {kPlainTextValue, std::string("Ada Example\0", 12)}},
            {kOrganizationValue, {kPlainTextValue, std::string("Example Works\0", 14)}},
        };
    std::optional<VersionReport> version = VersionReport{"Example OS 1", 6, 1, 76};
    ProcessorReport processors{4, 586, std::string("Example CPU 3000")};
    MemoryReport memory{42, 5'000'000, 3ull << 30, 64ull << 30};

    int keyOpenings = 0;
    int versionReads = 0;
    int processorReads = 0;
    int memoryReads = 0;

    std::unique_ptr<ValueKey> OpenOwnerKey() override {
        ++keyOpenings;
        if (!ownerKey) return nullptr;
        return std::make_unique<FakeKey>(*ownerKey);
    }
    std::optional<VersionReport> Version() override {
        ++versionReads;
        return version;
    }
    ProcessorReport Processors() override {
        ++processorReads;
        return processors;
    }
    MemoryReport Memory() override {
        ++memoryReads;
        return memory;
    }
};

}  // namespace qw::test
