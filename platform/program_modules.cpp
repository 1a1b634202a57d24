/*
 * Finds a shared library by file name in a short list of folders, loads it and looks up its
 * symbols. OpenProgramModule tries the folders in order and returns either a handle, which
 * ProgramModuleSymbol then takes, or the reason for the failure. The folders are worked out afresh
 * on each call.
 */
#include "platform/program_modules.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace qw {

namespace {

// The folder of the running executable, through the kernel's link to it.
std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.parent_path().string();
}

std::string Canonical(const std::string& path) {
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

bool IsInside(const std::string& folder, const std::string& tree) {
    // The character after the prefix must be a slash: "/src/build/bin" is inside "/src/build", but
    // "/src/build2" is not. An empty tree would otherwise be a prefix of every absolute path.
    return !tree.empty() && (folder == tree || (folder.size() > tree.size() &&
                                                folder.compare(0, tree.size(), tree) == 0 &&
                                                folder[tree.size()] == '/'));
}

}  // namespace

std::vector<std::string> ProgramModuleFolders() {
    const std::string exeFolder = ExecutableFolder();
    if (IsInside(exeFolder, Canonical(QW_BUILD_TREE))) return {QW_BUILD_MODULE_DIR};
    std::vector<std::string> folders;
    if (!exeFolder.empty())
        folders.push_back(Canonical(exeFolder + "/" + QW_MODULE_DIR_FROM_BIN_DIR));
    const std::string configured = Canonical(QW_INSTALL_MODULE_DIR);
    if (folders.empty() || folders.front() != configured) folders.push_back(configured);
    return folders;
}

ProgramModule OpenProgramModule(const std::string& fileName) {
    ProgramModule module;
    for (const std::string& folder : ProgramModuleFolders()) {
        const std::string path = folder + "/" + fileName;
        struct stat info {};
        // Only a failed stat moves on to the next folder; once a file is found, its failure to
        // load ends the search.
        if (stat(path.c_str(), &info) != 0) continue;
        // The loader waits on a FIFO for a writer, holding its lock; only a regular file is
        // handed to it.
        if (!S_ISREG(info.st_mode)) {
            module.error = path + ": not a regular file";
            return module;
        }
        module.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module.handle) return module;
        const char* why = dlerror();
        module.error = why ? why : path + ": not loadable";
        return module;
    }
    module.error = fileName + ": not found with the program";
    return module;
}

void* ProgramModuleSymbol(const ProgramModule& module, const char* symbol) {
    // A null handle must not reach dlsym, where glibc takes it as RTLD_DEFAULT and searches the
    // whole program's symbols.
    return module.handle ? dlsym(module.handle, symbol) : nullptr;
}

}  // namespace qw
