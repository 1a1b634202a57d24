#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/progress_bar.h"

namespace qw::cli {
namespace {

// What the bar wrote to its stream.
std::string Written(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string text;
    char buffer[256];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    return text;
}

struct BarRun {
    std::string written;
    bool shownAtSomePoint = false;
};

// `total` units, each taking `secondsEach`, on a bar that is `enabled`.
BarRun Work(int total, double secondsEach, bool enabled) {
    std::FILE* f = std::tmpfile();
    double now = 100;
    BarRun run;
    {
        ProgressBar bar(f, enabled, total, [&] { return now; });
        for (int i = 0; i < total; ++i) {
            now += secondsEach;
            bar.Advance();
            run.shownAtSomePoint |= bar.shown();
        }
        bar.Finish();
        EXPECT_FALSE(bar.shown());
    }
    run.written = Written(f);
    std::fclose(f);
    return run;
}

TEST(ProgressBar, ShortWorkLeavesTheTerminalAlone) {
    EXPECT_EQ(Work(40, 0.02, true).written, "");  // 0.8 s in all
    EXPECT_EQ(Work(1, 5.0, true).written, "");    // one unit: nothing to show between
}

TEST(ProgressBar, LongWorkShowsCountsAndClearsTheLine) {
    const BarRun run = Work(40, 0.1, true);  // 4 s in all
    ASSERT_TRUE(run.shownAtSomePoint);
    EXPECT_NE(run.written.find("/40"), std::string::npos);
    EXPECT_NE(run.written.find('#'), std::string::npos);
    EXPECT_EQ(run.written.find('\n'), std::string::npos) << "the bar stays on one line";
    // The last thing written blanks the line and returns to its start.
    const std::size_t lastReturn = run.written.rfind('\r');
    ASSERT_NE(lastReturn, std::string::npos);
    EXPECT_EQ(lastReturn, run.written.size() - 1);
    const std::size_t before = run.written.rfind('\r', lastReturn - 1);
    EXPECT_EQ(run.written.substr(before + 1, lastReturn - before - 1).find_first_not_of(' '),
              std::string::npos);
}

TEST(ProgressBar, ShownOnceTheWorkIsSeenToBeLong) {
    // A slow first unit: judged long at the first look, not a second later.
    std::FILE* f = std::tmpfile();
    double now = 0;
    ProgressBar bar(f, true, 10, [&] { return now; });
    now = 0.35;
    bar.Advance();
    EXPECT_TRUE(bar.shown());
    bar.Finish();
    std::fclose(f);
}

TEST(ProgressBar, DisabledBarWritesNothing) { EXPECT_EQ(Work(40, 0.5, false).written, ""); }

}  // namespace
}  // namespace qw::cli
