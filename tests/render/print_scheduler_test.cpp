// Printing through a scheduler that misbehaves: every failure is reported as a page not printed,
// no wait outlasts its limit, the window events go on being handled while the print system is
// asked, and the maze is left as it was.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>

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
// IPP operations, as numbered by the protocol.
constexpr int kCreateJob = 0x0005;
constexpr int kSendDocument = 0x0006;
constexpr int kCancelJob = 0x0008;
constexpr int kGetPrinterAttributes = 0x000B;
constexpr int kCupsGetPrinters = 0x4002;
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
    int limitsWaited;  // how many times the wait ran to its limit: for the job, then its cancel
    bool documentArrives = false;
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

    const auto limits = m.limitsWaited * kShortLimit.count();
    if (m.limitsWaited > 0) {
        EXPECT_GE(run.milliseconds, limits - 100);
        // The window events were handled all along the wait, not once at its end.
        EXPECT_GE(run.ticks, limits / 10 / 4) << "the interface thread was blocked";
    }
    EXPECT_LT(run.milliseconds, limits + 3000);
    EXPECT_EQ(scheduler.documents().size(), m.documentArrives ? 1u : 0u);
    // A job that holds its whole page is cancelled after it.
    if (m.documentArrives) {
        EXPECT_EQ(scheduler.operations().back(), kCancelJob);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PrintThroughAFaultyScheduler,
    testing::Values(
        Misbehaviour{"never answers", Behaviour::NeverAnswers, kNoAnswerIn2, 1},
        Misbehaviour{"freezes on the job", Behaviour::FreezesOnTheJob, kNoAnswerIn2, 1},
        Misbehaviour{"quiet after the lookup", Behaviour::QuietAfterLookup, kNoAnswerIn2, 1},
        // The whole page reached the scheduler: the job is cancelled before the user is told
        // that nothing was printed; unless that is confirmed the page may still come out.
        Misbehaviour{"quiet on the document", Behaviour::QuietOnDocument, kNoAnswerIn2, 1, true},
        Misbehaviour{"quiet from the document on", Behaviour::QuietFromDocument,
                     "The page may still be printed. The print system took the page but did not "
                     "answer within 2 seconds, and the job could not be cancelled.",
                     2, true},
        Misbehaviour{"answers garbage", Behaviour::AnswersGarbage,
                     std::string("No page was printed. ") + kNotUnderstood, 0},
        Misbehaviour{"asks to log in", Behaviour::AsksToLogIn,
                     std::string("No page was printed. ") + kRefusedAccess, 0},
        Misbehaviour{"fails inside", Behaviour::FailsInside,
                     std::string("No page was printed. ") + kNotUnderstood +
                         " It answered: HTTP 500 Internal Server Error.",
                     0},
        Misbehaviour{"cuts the job", Behaviour::CutsTheJob,
                     "No page was printed. The job was lost on its way to the print system: the "
                     "connection broke off*",
                     0},
        Misbehaviour{"refuses jobs", Behaviour::RefusesJobs,
                     std::string("No page was printed. The print system refused the job: ") +
                         FakeScheduler::kRefusal,
                     0},
        Misbehaviour{"no default printer", Behaviour::HasNoDefault,
                     std::string("No page was printed. ") + kNoDefaultPrinter, 0},
        Misbehaviour{"no printer at all", Behaviour::HasNoPrinter,
                     std::string("No page was printed. ") + kNoPrinterAtAll, 0}),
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
    EXPECT_EQ(operations[operations.size() - 2], kCreateJob);
    EXPECT_EQ(operations.back(), kSendDocument);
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

// An environment variable set for one test, put back after it.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// The user's own print system (found through CUPS_SERVER, as every program finds it) answers
// the questions for the printer and its paper, then goes quiet. Nothing but the program's own
// questions reach it, the interface thread answers all along, and the wait ends at its limit
// with no temporary file left.
TEST(PrintThroughAScheduler, ThatGoesQuietTheInterfaceAnswersAndNoFileIsLeft) {
    FakeScheduler scheduler(Behaviour::QuietAfterLookup);
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const ScopedEnvironment server("CUPS_SERVER", scheduler.address().c_str());
    const ScopedEnvironment tmp("TMPDIR", temporary.path().toLocal8Bit());
    ProgramState s = BuiltMaze(9, 7, 5);

    // A call posted to the interface thread every 50 ms, and how long each took to be
    // delivered.
    qint64 slowest = 0;
    int delivered = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer poster;
    poster.setInterval(50);
    QObject::connect(&poster, &QTimer::timeout, [&] {
        const qint64 posted = clock.elapsed();
        QMetaObject::invokeMethod(
            &poster,
            [&, posted] {
                slowest = std::max(slowest, clock.elapsed() - posted);
                ++delivered;
            },
            Qt::QueuedConnection);
    });
    poster.start();

    DefaultPrinterPort port(PrintSystemAccess{{}, kShortLimit});
    EffectsRecorder fx;
    AlertsRecorder alerts;
    QElapsedTimer elapsed;
    elapsed.start();
    PrintMaze(s, fx, port, alerts);
    const qint64 took = elapsed.elapsed();
    poster.stop();

    EXPECT_EQ(alerts.calls,
              (std::vector<std::string>{"beep", "message Error: " + std::string(kNoAnswerIn2)}));
    EXPECT_LT(took, kShortLimit.count() + 3000);
    EXPECT_GE(delivered, kShortLimit.count() / 50 / 4);
    EXPECT_LT(slowest, 1000) << "the interface thread did not answer for " << slowest << " ms";
    const std::vector<int> operations = scheduler.operations();
    EXPECT_EQ(std::count(operations.begin(), operations.end(), kCupsGetPrinters), 1);
    EXPECT_EQ(std::count(operations.begin(), operations.end(), kGetPrinterAttributes), 1);
    ASSERT_FALSE(operations.empty());
    EXPECT_EQ(operations.back(), kCreateJob);
    EXPECT_EQ(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

// A temporary folder of a few kilobytes: a tmpfs of its own, mounted for the test.
class SmallFolder {
  public:
    explicit SmallFolder(const QString& path) : path_(path.toStdString()) {
        if (geteuid() != 0) {
            why_ = "a temporary folder of its own size is a tmpfs, which only root may mount";
            return;
        }
        if (mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=32k") != 0) {
            why_ = std::string("no tmpfs could be mounted here: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallFolder() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    }
    // Why there is no such folder; empty when there is.
    const std::string& why() const { return why_; }

  private:
    std::string path_;
    bool mounted_ = false;
    std::string why_;
};

// A page that does not fit into the temporary folder is not sent cut off (or empty): the user
// is told that no page was printed and why, and nothing is left in the folder.
TEST(PrintThroughAScheduler, APageThatTheTemporaryFolderCannotHoldIsNotSent) {
    struct Case {
        const char* name;
        int mazeSize;    // the largest maze's page takes about 100 KB
        bool fillFirst;  // the folder is full before the print
    };
    for (const Case c : {Case{"short of room", 180, false}, Case{"full", 6, true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir temporary;
        ASSERT_TRUE(temporary.isValid());
        const SmallFolder folder(temporary.path());
        if (!folder.why().empty()) GTEST_SKIP() << folder.why();
        if (c.fillFirst) {
            QFile filler(temporary.filePath("filler"));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        const ScopedEnvironment tmp("TMPDIR", temporary.path().toLocal8Bit());
        FakeScheduler scheduler(Behaviour::Accepts);
        ProgramState s = BuiltMaze(c.mazeSize, c.mazeSize, 7);
        DefaultPrinterPort port(PrintSystemAccess{scheduler.address(), kShortLimit});
        EffectsRecorder fx;
        AlertsRecorder alerts;
        PrintMaze(s, fx, port, alerts);

        ASSERT_EQ(alerts.calls.size(), 2u);
        EXPECT_EQ(alerts.calls[1],
                  "message Error: No page was printed. The page could not be written to the "
                  "temporary folder \"" +
                      temporary.path().toStdString() + "\": No space left on device.");
        EXPECT_TRUE(scheduler.documents().empty());
        const std::vector<int> operations = scheduler.operations();
        EXPECT_EQ(std::count(operations.begin(), operations.end(), kCreateJob), 0);
        EXPECT_TRUE(QDir(temporary.path()).entryList({"quirkwall-*"}, QDir::Files).isEmpty());
    }
}

}  // namespace
}  // namespace qw::test
