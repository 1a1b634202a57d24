// Save As under a file size limit (ulimit -f), in a child process that carries the limit: the
// program's signal settings turn the fatal SIGXFSZ into a write error that the save reports.
#include <csignal>
#include <cstdio>

#include "shell/process_signals.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/child_process.h"

namespace qw::test {
namespace {

class NamedChooser : public FileChooser {
  public:
    explicit NamedChooser(std::string name) : name_(std::move(name)) {}
    std::optional<std::string> Choose(const std::string&, int, const std::string&) override {
        return name_;
    }

  private:
    std::string name_;
};

class RecordedAlerts : public Alerts {
  public:
    void Beep() override { text += "beep;"; }
    void Message(const std::string& message, const std::string& title) override {
        text += title + ": " + message;
    }
    std::string text;
};

// Far below the size of any bitmap of the canvas.
constexpr long kSmallLimit = 4096;

class FileSizeLimitTest : public ShellTest {
  protected:
    // Saves the built maze in a child limited to kSmallLimit bytes per file.
    ChildEnd SaveUnderLimit(bool withProgramSignals, const std::string& name) {
        return RunInChild({.fileSizeLimit = kSmallLimit}, [&] {
            // The child starts with the test runner's default action for the signal.
            std::signal(SIGXFSZ, SIG_DFL);
            if (withProgramSignals) IgnoreFileSizeLimitSignal();
            NamedChooser chooser(name);
            CommonDialog dialog(chooser);
            RecordedAlerts alerts;
            SaveMazePicture(S(), dialog, shell_->canvas(), alerts);
            const std::string expected =
                "beep;Error: " + std::string(kSaveFailedStart) + "\n" + name + "\nFile too large";
            if (alerts.text != expected) {
                std::fprintf(stderr, "told: %s\n", alerts.text.c_str());
                return 5;
            }
            return 0;
        });
    }
};

TEST_F(FileSizeLimitTest, ASaveBeyondTheLimitIsReportedAndTheProgramGoesOn) {
    InitializeAndBuild(30, 30);
    const std::string name = Path("big.bmp");

    // Without the program's settings the limit ends the process in the middle of the save.
    const ChildEnd killed = SaveUnderLimit(false, name);
    EXPECT_FALSE(killed.exited);
    EXPECT_EQ(killed.signal, SIGXFSZ);

    const ChildEnd reported = SaveUnderLimit(true, name);
    ASSERT_TRUE(reported.exited) << "killed by signal " << reported.signal;
    EXPECT_EQ(reported.code, 0);
    // Neither attempt left a file, whole or partial.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(name)));
    EXPECT_EQ(S().isBuilt, 1);
}

}  // namespace
}  // namespace qw::test
