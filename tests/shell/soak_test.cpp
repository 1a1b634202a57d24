// The maze life cycle run many times over on the real windows: Initialize, Build, Show
// Solution, Save As and Trash, 200 times. What one cycle allocates, the next one gives back:
// the resident memory settles, and the sanitizer build finds no leak at the end.
#include <QFileDialog>
#include <QImageReader>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "tests/shell/shell_fixture.h"

namespace qw::test {
namespace {

constexpr int kCycles = 200;
constexpr int kSettledCycle = 10;
constexpr long kAllowedGrowth = 1024 * 1024;

// The process's resident memory in bytes, once freed memory has gone back to the system.
long ResidentBytes() {
    malloc_trim(0);
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed memory in quarantine, so resident memory says nothing there; its
// leak check at the end of the process does the counting instead.
constexpr bool kMemoryMeasurable = false;
#else
constexpr bool kMemoryMeasurable = true;
#endif

class SoakTest : public ShellTest {};

TEST_F(SoakTest, TwoHundredLifeCyclesGiveBackWhatTheyTake) {
    const QString picture = QString::fromStdString(Path("soak.bmp"));
    answerer_->onFileDialog = [&](QFileDialog& d) {
        d.selectFile(picture);
        QMetaObject::invokeMethod(&d, "accept");
    };
    // Sizes in turn, so that the grid is made anew at other sizes all along.
    const struct { int width, height; } sizes[] = {{30, 30}, {64, 41}, {12, 90}, {47, 47}};

    long settled = 0;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        const auto size = sizes[cycle % std::size(sizes)];
        QFile::remove(picture);
        Initialize(size.width, size.height);
        Pick(Command::Build, Origin::Menu);
        ASSERT_EQ(S().isBuilt, 1) << "cycle " << cycle;
        Pick(Command::ShowSolution, Origin::Menu);
        ASSERT_EQ(S().solutionStale, 0) << "cycle " << cycle;
        Pick(Command::SaveAs, Origin::Menu);
        ASSERT_EQ(QImageReader(picture).size(), Canvas().size()) << "cycle " << cycle;
        Pick(Command::Trash, Origin::Menu);
        ASSERT_EQ(S().isBuilt, 0) << "cycle " << cycle;
        // Let the windows closed in this cycle go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (cycle == kSettledCycle) settled = ResidentBytes();
    }
    // Nothing went wrong on the way: only the Done button's clicks were heard.
    for (const std::string& event : log_) EXPECT_EQ(event, "click click1.wav");
    if (!kMemoryMeasurable) return;
    const long last = ResidentBytes();
    std::printf("resident memory after cycle %d: %ld bytes, after cycle %d: %ld bytes\n",
                kSettledCycle, settled, kCycles, last);
    EXPECT_LE(last - settled, kAllowedGrowth)
        << "resident memory grew from " << settled << " to " << last << " bytes";
}

}  // namespace
}  // namespace qw::test
