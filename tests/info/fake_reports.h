// System reports for tests: every report set by hand, missing ones included, with a count of
// how often each was read.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "info/system_info.h"

namespace qw::test {

class FakeKey : public ValueKey {
  public:
    struct Value {
        std::uint32_t kind = kPlainTextValue;
        std::string data;
        bool readable = true;  // false: the data query fails
    };
    explicit FakeKey(std::map<std::string, Value, std::less<>> values)
        : values_(std::move(values)) {}

    std::optional<ValueInfo> QueryInfo(std::string_view name) const override {
        const auto it = values_.find(name);
        if (it == values_.end()) return std::nullopt;
        return ValueInfo{it->second.kind, it->second.data.size()};
    }
    std::optional<std::string> QueryData(std::string_view name,
                                         std::size_t capacity) const override {
        const auto it = values_.find(name);
        if (it == values_.end() || !it->second.readable || it->second.data.size() > capacity)
            return std::nullopt;
        return it->second.data;
    }

  private:
    std::map<std::string, Value, std::less<>> values_;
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
