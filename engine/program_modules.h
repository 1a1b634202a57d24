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

}  // namespace qw
