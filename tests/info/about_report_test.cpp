// The texts of the About box: formatting of every figure, the reading of text values, and what
// each row shows when its report is missing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "info/about_report.h"
#include "tests/info/fake_reports.h"

namespace qw {
namespace {

using test::FakeKey;
using test::FakeReports;

constexpr std::uint64_t kGigabyte = std::uint64_t{1} << 30;

struct FreeCase {
    std::uint64_t bytes;
    const char* separator;
    const char* text;
};

TEST(AboutFormatting, FreeMemoryFigures) {
    const FreeCase cases[] = {
        {0, ",", "0  Bytes Free"},
        {1024, ",", "1024  Bytes Free"},  // exactly 1024 is still bytes
        {1025, ",", "1  KB Free"},        // one more is a whole kilobyte
        {2047, ",", "1  KB Free"},        // truncated, not rounded
        {1024 * 999, ",", "999  KB Free"},
        {1024 * 1000, ",", "1,000  KB Free"},
        {5'000'000, ",", "4,882  KB Free"},
        // Figures of 2 GB and more, which a signed 32-bit value would turn negative.
        {2 * kGigabyte, ",", "2,097,152  KB Free"},
        {3 * kGigabyte, ",", "3,145,728  KB Free"},
        {64 * kGigabyte, ",", "67,108,864  KB Free"},
        {std::uint64_t{1} << 47, ",", "137,438,953,472  KB Free"},
        {UINT64_MAX, ",", "18,014,398,509,481,983  KB Free"},
        // The locale's separator, whatever its length.
        {5'000'000, ".", "4.882  KB Free"},
        {3 * kGigabyte, "\u202f", "3\u202f145\u202f728  KB Free"},
    };
    for (const FreeCase& c : cases)
        EXPECT_EQ(FreeMemoryText(c.bytes, c.separator), c.text) << c.bytes;
}

TEST(AboutFormatting, LoadVersionBuildAndProcessor) {
    EXPECT_EQ(MemoryLoadText(42), "42 %  in Use");
    EXPECT_EQ(MemoryLoadText(0), "0 %  in Use");
    EXPECT_EQ(MemoryLoadText(100), "100 %  in Use");

    EXPECT_EQ(VersionText(4, 0), "Version:  4.00");
    EXPECT_EQ(VersionText(3, 51), "Version:  3.51");
    EXPECT_EQ(VersionText(6, 10), "Version:  6.10");
    EXPECT_EQ(VersionText(6, 9), "Version:  6.09");
    EXPECT_EQ(VersionText(2, 100), "Version:  2.100");

    EXPECT_EQ(BuildText(1381), "Build:  1381");
    EXPECT_EQ(BuildText(65535), "Build:  65535");
    EXPECT_EQ(BuildText(65536), "Build:  0");
    EXPECT_EQ(BuildText(65536 * 7 + 950), "Build:  950");

    EXPECT_EQ(ProcessorName(386), "Intel 386");
    EXPECT_EQ(ProcessorName(486), "Intel 486");
    EXPECT_EQ(ProcessorName(586), "Pentium");
    EXPECT_EQ(ProcessorName(2000), "Mips R2000");
    EXPECT_EQ(ProcessorName(3000), "Mips R3000");
    EXPECT_EQ(ProcessorName(4000), "Mips R4000");
    EXPECT_EQ(ProcessorName(21064), "Alpha 21064");
    EXPECT_EQ(ProcessorName(600), "600");
    EXPECT_EQ(ProcessorText(1, ProcessorName(586)), "1  Pentium  Processor");
}

// The line adds its own word "Processor": a model name that ends in it does not say it twice;
// the trade mark signs are left out.
TEST(AboutRows, ModelNamesOnTheProcessorLine) {
    const struct {
        const char* model;
        const char* row;
    } cases[] = {
        {"Intel(R) Xeon(R) Processor", "16  Intel Xeon  Processor"},
        {"AMD Ryzen 7 5800X 8-Core Processor", "16  AMD Ryzen 7 5800X 8-Core  Processor"},
        {"Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz",
         "16  Intel Core i7-8700 CPU @ 3.20GHz  Processor"},
        {"ARMv7 Processor rev 5 (v7l)", "16  ARMv7 Processor rev 5 (v7l)  Processor"},
        {"QEMU Virtual CPU version 2.5+  ", "16  QEMU Virtual CPU version 2.5+  Processor"},
        {"Common   KVM processor", "16  Common KVM  Processor"},
        {"Processor", "16  Processor  Processor"},  // nothing would be left of the name
        {"Intel(R) Pentium(R) 4 CPU 3.00GHz(tm)", "16  Intel Pentium 4 CPU 3.00GHz  Processor"},
    };
    FakeReports r;
    for (const auto& c : cases) {
        r.processors = {16, 586, std::string(c.model)};
        EXPECT_EQ(ReadFixedRows(r).at(kProcessorRow), c.row) << c.model;
    }
}

TEST(AboutFormatting, GroupingHasNoLeadingZerosOrSeparators) {
    EXPECT_EQ(GroupThousands(1, ","), "1");
    EXPECT_EQ(GroupThousands(999, ","), "999");
    EXPECT_EQ(GroupThousands(1000, ","), "1,000");
    EXPECT_EQ(GroupThousands(100000, ","), "100,000");
    EXPECT_EQ(GroupThousands(1000000, ","), "1,000,000");
}

TEST(TextValues, TrimAtNull) {
    EXPECT_EQ(TrimAtNull(std::string("Ada\0junk", 8)), "Ada");
    EXPECT_EQ(TrimAtNull("Ada"), "Ada");
    EXPECT_EQ(TrimAtNull(std::string("\0Ada", 4)), "");
    EXPECT_EQ(TrimAtNull(""), "");
}

TEST(TextValues, ReadRegistryStringReadsOnlyPlainText) {
    const FakeKey key({
        {"text", {kPlainTextValue, std::string("Ada\0", 4)}},
        {"unterminated", {kPlainTextValue, "Ada"}},
        {"empty", {kPlainTextValue, std::string("\0", 1)}},
        {"binary", {kBinaryValue, "Ada"}},
        {"unreadable", {kPlainTextValue, "Ada", false}},
    });
    std::string out = "before";
    EXPECT_TRUE(ReadRegistryString(key, "text", out));
    EXPECT_EQ(out, "Ada");
    EXPECT_TRUE(ReadRegistryString(key, "unterminated", out));
    EXPECT_EQ(out, "Ada");
    EXPECT_TRUE(ReadRegistryString(key, "empty", out));
    EXPECT_EQ(out, "");

    // A failed read leaves the text as it was.
    out = "before";
    EXPECT_FALSE(ReadRegistryString(key, "binary", out));
    EXPECT_EQ(out, "before");
    EXPECT_FALSE(ReadRegistryString(key, "missing", out));
    EXPECT_EQ(out, "before");
    EXPECT_FALSE(ReadRegistryString(key, "unreadable", out));
    EXPECT_EQ(out, "before");
}

TEST(AboutRows, FullReports) {
    FakeReports reports;
    const RowTexts rows = ReadFixedRows(reports);
    EXPECT_EQ(rows, (RowTexts{
                        {kOwnerRow, "Ada Example"},
                        {kOrganizationRow, "Example Works"},
                        {kSystemKindRow, "Example OS 1"},
                        {kVersionRow, "Version:  6.01"},
                        {kBuildRow, "Build:  76"},
                        {kProcessorRow, "4  Example CPU 3000  Processor"},
                    }));
    EXPECT_EQ(reports.keyOpenings, 2);  // once for each value

    EXPECT_EQ(ReadMemoryRows(reports, ","), (RowTexts{
                                                {kFreePhysicalRow, "4,882  KB Free"},
                                                {kFreePagingRow, "3,145,728  KB Free"},
                                                {kFreeVirtualRow, "67,108,864  KB Free"},
                                                {kMemoryLoadRow, "42 %  in Use"},
                                            }));
}

// Each fallback: what is set, and which rows keep their design text (absent from the map).
TEST(AboutRows, Fallbacks) {
    {
        FakeReports r;
        r.ownerKey.reset();  // the key cannot be opened
        const RowTexts rows = ReadFixedRows(r);
        EXPECT_FALSE(rows.contains(kOwnerRow));
        EXPECT_FALSE(rows.contains(kOrganizationRow));
    }
    {
        FakeReports r;
        r.ownerKey->erase(kOrganizationValue);  // owner present, organisation missing
        const RowTexts rows = ReadFixedRows(r);
        EXPECT_EQ(rows.at(kOwnerRow), "Ada Example");
        EXPECT_EQ(rows.at(kOrganizationRow), "");
    }
    {
        FakeReports r;
        (*r.ownerKey)[kOwnerValue] = {kPlainTextValue, std::string("\0", 1)};
        (*r.ownerKey)[kOrganizationValue] = {kPlainTextValue, ""};
        const RowTexts rows = ReadFixedRows(r);
        EXPECT_EQ(rows.at(kOwnerRow), "");
        EXPECT_EQ(rows.at(kOrganizationRow), "");
    }
    {
        FakeReports r;
        (*r.ownerKey)[kOwnerValue] = {kBinaryValue, "Ada"};                     // not plain text
        (*r.ownerKey)[kOrganizationValue] = {kPlainTextValue, "Works", false};  // unreadable
        const RowTexts rows = ReadFixedRows(r);
        EXPECT_EQ(rows.at(kOwnerRow), "");
        EXPECT_EQ(rows.at(kOrganizationRow), "");
    }
    {
        FakeReports r;
        r.version.reset();  // the version cannot be read
        const RowTexts rows = ReadFixedRows(r);
        EXPECT_FALSE(rows.contains(kSystemKindRow));
        EXPECT_EQ(rows.at(kVersionRow), "Version:  0.00");
        EXPECT_EQ(rows.at(kBuildRow), "Build:  0");
    }
    {
        FakeReports r;
        r.version->kindName.reset();  // the system gives no name for itself
        r.version->build = 70000;
        const RowTexts rows = ReadFixedRows(r);
        EXPECT_FALSE(rows.contains(kSystemKindRow));
        EXPECT_EQ(rows.at(kBuildRow), "Build:  4464");
    }
    {
        FakeReports r;
        r.processors = {2, 21064, std::nullopt};  // no model name: the type's name
        EXPECT_EQ(ReadFixedRows(r).at(kProcessorRow), "2  Alpha 21064  Processor");
        r.processors = {1, 600, std::nullopt};  // a type missing from the table
        EXPECT_EQ(ReadFixedRows(r).at(kProcessorRow), "1  600  Processor");
        r.processors = {8, std::nullopt, std::nullopt};  // nothing names the processor
        EXPECT_FALSE(ReadFixedRows(r).contains(kProcessorRow));
    }
    {
        FakeReports r;
        r.memory = {std::nullopt, std::nullopt, 1024, std::nullopt};
        EXPECT_EQ(ReadMemoryRows(r, ","), (RowTexts{{kFreePagingRow, "1024  Bytes Free"}}));
    }
}

}  // namespace
}  // namespace qw
