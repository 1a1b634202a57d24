// The module loader against module files that are not regular files: a FIFO in the module
// folder (the loader would wait on it for a writer, holding its lock, for ever), a link to a
// device, a folder. Each is refused at once with the reason.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>

#include "platform/program_modules.h"

namespace qw {
namespace {

constexpr std::chrono::seconds kRefusedWithin{10};

TEST(ProgramModulesTest, AModuleThatIsNotARegularFileIsRefusedWithoutWaiting) {
    const std::vector<std::string> folders = ProgramModuleFolders();
    ASSERT_FALSE(folders.empty());
    const std::filesystem::path folder = folders.front();
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    const std::string stem = "libquirkwall-test-" + std::to_string(getpid());
    struct Case {
        const char* what;
        std::string name;
    };
    const Case cases[] = {{"FIFO", stem + "-fifo.so"},
                          {"link to /dev/zero", stem + "-zero.so"},
                          {"folder", stem + "-folder.so"}};
    ASSERT_EQ(mkfifo((folder / cases[0].name).c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / cases[1].name);
    std::filesystem::create_directory(folder / cases[2].name);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::future<ProgramModule> opened =
            std::async(std::launch::async, [&c] { return OpenProgramModule(c.name); });
        if (opened.wait_for(kRefusedWithin) != std::future_status::ready) {
            // The loader waits on the FIFO: a writer that closes at once lets it go.
            const int writer = open((folder / c.name).c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) close(writer);
            ADD_FAILURE() << "the loader was still waiting after " << kRefusedWithin.count()
                          << " s";
        }
        const ProgramModule module = opened.get();
        EXPECT_EQ(module.handle, nullptr);
        EXPECT_NE(module.error.find("not a regular file"), std::string::npos) << module.error;
    }
    for (const Case& c : cases) std::filesystem::remove(folder / c.name);
}

}  // namespace
}  // namespace qw
