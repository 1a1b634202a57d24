// The print system's client as a module of its own (platform/program_modules.h): the libraries
// of the print system are loaded with it, at the first question to the print system, and not
// at the program's start. The module hands out its functions in one table.
#pragma once

#include "render/print_system.h"

namespace qw {

inline constexpr char kPrintSystemModuleFile[] = "libquirkwall-print-system.so";
inline constexpr char kPrintSystemEntryName[] = "qw_print_system_functions";
// Raised whenever the table changes, so that a module of another build is not used.
inline constexpr int kPrintSystemTableVersion = 2;

struct PrintSystemFunctions {
    int version = kPrintSystemTableVersion;
    PrinterLookup (*findDefaultPrinter)(const PrintSystemAccess&, const std::atomic<bool>&);
    JobSubmission (*submitPdfJob)(const PrintSystemAccess&, const std::string&, const std::string&,
                                  const std::string&, const std::atomic<bool>&, JobProgress&);
    bool (*cancelJob)(const PrintSystemAccess&, const std::string&, int, const std::atomic<bool>&);
};

}  // namespace qw
