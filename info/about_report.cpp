/*
 * Turns the readings of a SystemReports into display strings keyed by row number. ReadFixedRows
 * gathers the owner, version and processor texts, and ReadMemoryRows the memory figures. Both
 * start from an empty map and put a row in it when there is something to show, so a missing
 * reading mostly means a missing entry. The formatting functions keep no state and work from their
 * arguments alone.
 */
#include "info/about_report.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace qw {

namespace {

constexpr std::uint64_t kBytesPerKilobyte = 1024;
constexpr std::uint64_t kBuildModulus = 65536;
constexpr std::uint64_t kTwoDigits = 10;

struct ProcessorEntry {
    std::uint32_t type;
    const char* name;
};

constexpr std::array<ProcessorEntry, 7> kProcessorNames{{
    {386, "Intel 386"},
    {486, "Intel 486"},
    {586, "Pentium"},
    {2000, "Mips R2000"},
    {3000, "Mips R3000"},
    {4000, "Mips R4000"},
    {21064, "Alpha 21064"},
}};

// Reads one value of the owner key into `row`; without the key the row keeps its design text.
void ReadOwnerValue(SystemReports& reports, const char* value, int row, RowTexts& rows) {
    // The key is opened anew for each value and released when the function returns.
    const std::unique_ptr<ValueKey> key = reports.OpenOwnerKey();
    if (!key) return;
    std::string text;
    // A key without a readable value blanks the row, whereas a missing key leaves it out of the
    // map.
    if (!ReadRegistryString(*key, value, text)) text.clear();
    rows[row] = std::move(text);
}

}  // namespace

std::string GroupThousands(std::uint64_t value, std::string_view separator) {
    const std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where a multiple of three digits is left: 1234567 gets one before
        // the 2 (six left) and one before the 5 (three left). The test on i keeps 123456 from
        // starting with one.
        if (i != 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

std::string FreeMemoryText(std::uint64_t bytes, std::string_view separator) {
    // Exactly 1024 still reads "1024  Bytes Free". The division drops the remainder, so 2047 reads
    // "1  KB Free".
    if (bytes > kBytesPerKilobyte)
        return GroupThousands(bytes / kBytesPerKilobyte, separator) + "  KB Free";
    return std::to_string(bytes) + "  Bytes Free";
}

std::string MemoryLoadText(std::uint32_t percent) { return std::to_string(percent) + " %  in Use"; }

std::string VersionText(std::uint64_t major, std::uint64_t minor) {
    return "Version:  " + std::to_string(major) + "." + (minor < kTwoDigits ? "0" : "") +
           std::to_string(minor);
}

std::string BuildText(std::uint64_t build) {
    // A build of 66917 shows as 1381, its low 16 bits.
    return "Build:  " + std::to_string(build % kBuildModulus);
}

std::string ProcessorName(std::uint32_t type) {
    for (const ProcessorEntry& entry : kProcessorNames)
        if (entry.type == type) return entry.name;
    return std::to_string(type);
}

std::string ProcessorText(std::uint32_t count, std::string_view name) {
    return std::to_string(count) + "  " + std::string(name) + "  Processor";
}

std::string ModelNameForRow(std::string_view modelName) {
    // The trade mark signs of the makers' names, "Intel(R) Core(TM)", are left out.
    std::string unmarked(modelName);
    // Marks go before the blanks are joined, since removing one can leave two blanks side by side:
    // "Intel (R) Core" becomes "Intel  Core" here and "Intel Core" below.
    for (const std::string_view mark : {"(R)", "(r)", "(TM)", "(tm)"})
        for (auto at = unmarked.find(mark); at != std::string::npos; at = unmarked.find(mark, at))
            unmarked.erase(at, mark.size());
    std::string name;
    for (const char c : unmarked) {
        const bool blank = c == ' ' || c == '\t';
        // Tabs are stored as spaces, so comparing with a space is enough to spot a run. At most
        // one blank can remain at the end, and a single pop_back removes it.
        if (blank && (name.empty() || name.back() == ' ')) continue;
        name += blank ? ' ' : c;
    }
    if (!name.empty() && name.back() == ' ') name.pop_back();
    static constexpr std::string_view kWord = " Processor";
    const auto equalIgnoringCase = [](char a, char b) {
        // The casts are needed because tolower is undefined for negative char values other than
        // EOF.
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    // The size test keeps the iterator arithmetic inside the string. As the compared word starts
    // with a blank, "Pentium Processor" becomes "Pentium", while "Coprocessor" stays whole.
    if (name.size() > kWord.size() &&
        std::equal(kWord.begin(), kWord.end(), name.end() - static_cast<long>(kWord.size()),
                   equalIgnoringCase))
        name.resize(name.size() - kWord.size());
    return name;
}

RowTexts ReadFixedRows(SystemReports& reports) {
    RowTexts rows;
    ReadOwnerValue(reports, kOwnerValue, kOwnerRow, rows);
    ReadOwnerValue(reports, kOrganizationValue, kOrganizationRow, rows);

    // Without a version report the version and build read as zeros.
    const std::optional<VersionReport> version = reports.Version();
    const VersionReport v = version.value_or(VersionReport{});
    if (v.kindName) rows[kSystemKindRow] = *v.kindName;
    rows[kVersionRow] = VersionText(v.major, v.minor);
    rows[kBuildRow] = BuildText(v.build);

    const ProcessorReport p = reports.Processors();
    // A model name takes precedence over a type number. With neither, the row is left out even
    // though the count is known.
    if (p.modelName)
        rows[kProcessorRow] = ProcessorText(p.count, ModelNameForRow(*p.modelName));
    else if (p.type)
        rows[kProcessorRow] = ProcessorText(p.count, ProcessorName(*p.type));
    return rows;
}

RowTexts ReadMemoryRows(SystemReports& reports, std::string_view separator) {
    const MemoryReport m = reports.Memory();
    RowTexts rows;
    // The pairs refer to the optionals inside m, so m must outlive this array.
    const std::pair<int, const std::optional<std::uint64_t>&> figures[] = {
        {kFreePhysicalRow, m.freePhysical},
        {kFreePagingRow, m.freePaging},
        {kFreeVirtualRow, m.freeVirtual},
    };
    // The test is for presence, not for value: a reported zero shows as "0  Bytes Free".
    for (const auto& [row, bytes] : figures)
        if (bytes) rows[row] = FreeMemoryText(*bytes, separator);
    if (m.loadPercent) rows[kMemoryLoadRow] = MemoryLoadText(*m.loadPercent);
    return rows;
}

}  // namespace qw
