// Printing through a scheduler that misbehaves: every failure is reported as a page not printed,
// no wait outlasts its limit, the window events go on being handled while the print system is
// asked, and the maze is left as it was.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "render/maze_drawing.h"
#include "render/printing.h"
#include "render/system_printer.h"
#include "tests/render/fake_scheduler.h"
#include "tests/render/render_support.h"

namespace qw::test {
namespace {

using Behaviour = FakeScheduler::Behaviour;
using namespace std::chrono_literals;

constexpr auto kShortLimit = 2000ms;
constexpr const char* kNoAnswerIn2 =
    "No page was printed. The print system did not answer within 2 seconds.";

struct PrintRun {
    std::vector<std::string> alerts;
    std::vector<std::string> effects;
    qint64 milliseconds = 0;
    int ticks = 0;  // timer ticks handled while the print ran
};

// Prints a built maze through the fake scheduler and checks that the maze is left as it was.
PrintRun PrintThrough(FakeScheduler& scheduler, std::chrono::milliseconds limit) {
    ProgramState s = BuiltMaze(9, 7, 5);
    NullEffects quiet;
    RecordingSurface wallsBefore;
    DrawMaze(s, quiet, wallsBefore);

    PrintRun run;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++run.ticks; });
    ticker.start();

    DefaultPrinterPort port(PrintSystemAccess{scheduler.address(), limit});
    EffectsRecorder fx;
    AlertsRecorder alerts;
    QElapsedTimer elapsed;
    elapsed.start();
    PrintMaze(s, fx, port, alerts);
    run.milliseconds = elapsed.elapsed();
    run.alerts = alerts.calls;
    run.effects = fx.calls;

    RecordingSurface wallsAfter;
    DrawMaze(s, quiet, wallsAfter);
    EXPECT_EQ(wallsAfter.calls, wallsBefore.calls);
    EXPECT_EQ(s.isBuilt, 1);
    // The progress window and the pointer are put back whatever happened.
    EXPECT_EQ(std::count(run.effects.begin(), run.effects.end(), "close progress"), 1);
    EXPECT_TRUE(run.effects.back() == "pointer default" || run.effects.back() == "close progress");
    EXPECT_EQ(std::count(run.effects.begin(), run.effects.end(), "pointer default"), 1);
    return run;
}

struct Misbehaviour {
    const char* name;
    Behaviour behaviour;
    std::string told;  // the message after "message Error: "; a trailing '*' matches any end
    bool waitsForTheLimit;
};

void PrintTo(const Misbehaviour& m, std::ostream* os) { *os << m.name; }

class PrintThroughAFaultyScheduler : public testing::TestWithParam<Misbehaviour> {};

TEST_P(PrintThroughAFaultyScheduler, IsReportedAsNotPrintedWithinTheLimit) {
    const Misbehaviour& m = GetParam();
    FakeScheduler scheduler(m.behaviour);
    const PrintRun run = PrintThrough(scheduler, kShortLimit);

    ASSERT_EQ(run.alerts.size(), 2u);
    EXPECT_EQ(run.alerts[0], "beep");
    const std::string told = "message Error: " + m.told;
    if (told.back() == '*')
        EXPECT_EQ(run.alerts[1].rfind(told.substr(0, told.size() - 1), 0), 0u) << run.alerts[1];
    else
        EXPECT_EQ(run.alerts[1], told);

    if (m.waitsForTheLimit) {
        EXPECT_GE(run.milliseconds, kShortLimit.count() - 100);
        // The window events were handled all along the wait, not once at its end.
        EXPECT_GE(run.ticks, kShortLimit.count() / 10 / 4) << "the interface thread was blocked";
    }
    EXPECT_LT(run.milliseconds, kShortLimit.count() + 3000);
    EXPECT_TRUE(scheduler.documents().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PrintThroughAFaultyScheduler,
    testing::Values(
        Misbehaviour{"never answers", Behaviour::NeverAnswers, kNoAnswerIn2, true},
        Misbehaviour{"freezes on the job", Behaviour::FreezesOnTheJob, kNoAnswerIn2, true},
        Misbehaviour{"cuts the job", Behaviour::CutsTheJob,
                     "No page was printed. The job was lost on its way to the print system: the "
                     "connection broke off*",
                     false},
        Misbehaviour{"refuses jobs", Behaviour::RefusesJobs,
                     std::string("No page was printed. The print system refused the job: ") +
                         FakeScheduler::kRefusal,
                     false},
        Misbehaviour{"no default printer", Behaviour::HasNoDefault,
                     std::string("No page was printed. ") + kNoDefaultPrinter, false},
        Misbehaviour{"no printer at all", Behaviour::HasNoPrinter,
                     std::string("No page was printed. ") + kNoPrinterAtAll, false}),
    [](const testing::TestParamInfo<Misbehaviour>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(PrintThroughAScheduler, AnAcceptedJobCarriesTheWholePdfPage) {
    FakeScheduler scheduler(Behaviour::Accepts);
    const PrintRun run = PrintThrough(scheduler, kShortLimit);
    EXPECT_TRUE(run.alerts.empty()) << (run.alerts.empty() ? "" : run.alerts.back());
    const std::vector<std::string> documents = scheduler.documents();
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_EQ(documents[0].rfind("%PDF-", 0), 0u);
    EXPECT_NE(documents[0].find("%%EOF"), std::string::npos);
    // Asked for the printers, the default and its paper; then the job and its document.
    const std::vector<int> operations = scheduler.operations();
    ASSERT_GE(operations.size(), 2u);
    EXPECT_EQ(operations[operations.size() - 2], 0x0005);
    EXPECT_EQ(operations.back(), 0x0006);
}

TEST(PrintThroughAScheduler, TheWaitEndsAtTwentySecondsUnlessToldOtherwise) {
    FakeScheduler scheduler(Behaviour::NeverAnswers);
    const PrintRun run = PrintThrough(scheduler, kPrintSystemWaitLimit);
    const std::vector<std::string> told = {
        "beep",
        "message Error: No page was printed. The print system did not answer within 20 "
        "seconds."};
    EXPECT_EQ(run.alerts, told);
    EXPECT_GE(run.milliseconds, 19900);
    EXPECT_LT(run.milliseconds, 25000);
}

}  // namespace
}  // namespace qw::test
