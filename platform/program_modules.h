// The program's own modules: shared libraries built and installed with the program and loaded
// when they are first needed. The print system's client and the sound server's client each
// live in one, so that the libraries they pull in are not loaded on the way to the first window.
#pragma once

#include <string>
#include <vector>

namespace qw {

// The folders a module is looked for in, in order: the build tree's module folder when the
// executable runs from the build tree; else the install's, beside the executable's folder (so
// a moved install still works), then the configured one.
std::vector<std::string> ProgramModuleFolders();

// A loaded module, or none (`handle` null) with the loader's words for why.
struct ProgramModule {
    void* handle = nullptr;
    std::string error;
};

// Loads `fileName` from the first of ProgramModuleFolders() that has it. A module stays loaded
// for the rest of the run.
ProgramModule OpenProgramModule(const std::string& fileName);

// The address of `symbol` in a loaded module; null when it has none.
void* ProgramModuleSymbol(const ProgramModule& module, const char* symbol);

// The table of functions a module hands out through its entry `entryName` (a function without
// arguments that returns the table); null when the module has no such entry or its table is not
// of `version`, the one this build knows.
template <class Table>
const Table* ProgramModuleTable(const ProgramModule& module, const char* entryName, int version) {
    using Entry = const Table* (*)();
    const auto entry = reinterpret_cast<Entry>(ProgramModuleSymbol(module, entryName));
    const Table* table = entry ? entry() : nullptr;
    return table && table->version == version ? table : nullptr;
}

}  // namespace qw
