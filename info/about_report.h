// What the About box shows, as texts: the rows it fills once when it opens and the memory rows
// of each timer tick, read from the system reports and formatted. No widgets here.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "info/system_info.h"

namespace qw {

// Members of the OptLabel row array that change at run time.
enum AboutRow : int {
    kOwnerRow = 3,
    kOrganizationRow = 4,
    kSystemKindRow = 6,
    kVersionRow = 7,
    kBuildRow = 8,
    kProcessorRow = 11,
    kFreePhysicalRow = 13,
    kFreePagingRow = 15,
    kFreeVirtualRow = 17,
    kMemoryLoadRow = 19,
};

// The texts to set, by row number; a row missing from the map keeps its design text.
using RowTexts = std::map<int, std::string>;

// The decimal digits of `value` grouped by threes with `separator`, no leading zeros
// (the pattern "###,###,###").
std::string GroupThousands(std::uint64_t value, std::string_view separator);
// A free-memory figure: above 1024 bytes the whole kilobytes, grouped, and "  KB Free";
// otherwise the bytes and "  Bytes Free".
std::string FreeMemoryText(std::uint64_t bytes, std::string_view separator);
// "42 %  in Use".
std::string MemoryLoadText(std::uint32_t percent);
// "Version:  4.00": the minor version with at least two digits.
std::string VersionText(std::uint64_t major, std::uint64_t minor);
// "Build:  1381": the build number modulo 65536.
std::string BuildText(std::uint64_t build);
// The name of a processor type number, or the number itself when it has none.
std::string ProcessorName(std::uint32_t type);
// "1  Pentium  Processor".
std::string ProcessorText(std::uint32_t count, std::string_view name);
// A model name as the processor line shows it: without the trade mark signs, without a closing
// word "Processor", which the line adds of its own, and with its runs of blanks made one.
std::string ModelNameForRow(std::string_view modelName);

// The rows filled when the box opens (owner, organisation, system kind, version, build,
// processor), in that order of reading.
RowTexts ReadFixedRows(SystemReports& reports);
// The memory rows of one timer tick.
RowTexts ReadMemoryRows(SystemReports& reports, std::string_view separator);

}  // namespace qw
