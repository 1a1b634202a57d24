// Printing on the real windows while the print system does not answer: the windows stay live
// and painted, commands given meanwhile are carried out afterwards, and the time limit ends the
// wait with the maze and the canvas as they were.
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include "render/system_printer.h"
#include "tests/render/fake_scheduler.h"
#include "tests/shell/shell_fixture.h"

namespace qw::test {
namespace {

using namespace std::chrono_literals;
constexpr auto kLimit = 2000ms;

// Whether an image holds more than one colour: a label with its text painted does.
bool Painted(const QImage& image) {
    if (image.isNull()) return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first) return true;
    return false;
}

class PrintWaitTest : public ShellTest {
  protected:
    std::unique_ptr<PrinterPort> MakePrinter() override {
        return std::make_unique<DefaultPrinterPort>(
            PrintSystemAccess{scheduler_.address(), kLimit});
    }
    ProgressWindow& Progress() { return shell_->progressWindow(); }

    FakeScheduler scheduler_{FakeScheduler::Behaviour::NeverAnswers};
};

TEST_F(PrintWaitTest, TheProgressWindowStaysUpAndPaintedUntilTheLimit) {
    InitializeAndBuild(12, 10);
    const QImage canvasBefore = Canvas();
    const ProgramState before = S();
    log_.clear();

    // Looks at the windows every 100 ms while the print waits.
    struct Look {
        bool progressShown;
        QString status;
        bool statusPainted;
    };
    std::vector<Look> looks;
    QTimer looker;
    looker.setInterval(100);
    QObject::connect(&looker, &QTimer::timeout, [&] {
        auto* label = Progress().findChild<QLabel*>(QStringLiteral("Label2"));
        looks.push_back({Progress().isVisible(), label ? label->text() : QString(),
                         label && Painted(label->grab().toImage())});
    });
    looker.start();
    QElapsedTimer elapsed;
    elapsed.start();
    Pick(Command::Print, Origin::Toolbar);
    const qint64 took = elapsed.elapsed();
    looker.stop();

    const EventLog expected = {"click click1.wav", "beep",
                               "box Error: No page was printed. The print system did not answer "
                               "within 2 seconds."};
    EXPECT_EQ(log_, expected);
    EXPECT_GE(took, kLimit.count());
    EXPECT_LT(took, kLimit.count() + 3000);
    // Seen all along the wait, not only once it had ended.
    ASSERT_GE(looks.size(), static_cast<std::size_t>(kLimit.count() / 100 / 2));
    int waiting = 0;
    for (const Look& l : looks) {
        if (!l.progressShown) continue;
        ++waiting;
        EXPECT_EQ(l.status.trimmed(), QStringLiteral("Status:  Sending Maze to Print Spooler..."));
        EXPECT_TRUE(l.statusPainted);
    }
    EXPECT_GE(waiting, static_cast<int>(kLimit.count() / 100 / 2));
    EXPECT_FALSE(Progress().isVisible());
    EXPECT_EQ(W().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(Canvas(), canvasBefore);
    EXPECT_EQ(S().isBuilt, before.isBuilt);
    EXPECT_EQ(S().solutionStale, before.solutionStale);
}

TEST_F(PrintWaitTest, CommandsGivenDuringTheWaitAreCarriedOutAfterIt) {
    InitializeAndBuild(12, 10);
    const int barsBefore = BlackPixels(Canvas());
    log_.clear();
    QTimer::singleShot(500, [&] { Pick(Command::ShowSolution, Origin::Menu); });
    QTimer::singleShot(700, [&] { Pick(Command::Trash, Origin::Menu); });
    Pick(Command::Print, Origin::Menu);
    // The print's report first, then the solution shown and the maze trashed, in that order.
    const EventLog expected = {"beep",
                               "box Error: No page was printed. The print system did not answer "
                               "within 2 seconds."};
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(S().isBuilt, 0);
    EXPECT_EQ(S().solutionStale, 1);
    EXPECT_GT(S().pathLength, 0);
    EXPECT_EQ(BlackPixels(Canvas()), 0);
    EXPECT_GT(barsBefore, 0);
}

// Quit while the print waits on a print system that went quiet: the print stops at once without
// a word, the program ends, and the temporary folder is left empty.
class QuitDuringPrintTest : public ShellTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(temporary_.isValid());
        hadTmp_ = qEnvironmentVariableIsSet("TMPDIR");
        oldTmp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", temporary_.path().toLocal8Bit());
        ShellTest::SetUp();
    }
    void TearDown() override {
        ShellTest::TearDown();
        hadTmp_ ? qputenv("TMPDIR", oldTmp_) : qunsetenv("TMPDIR");
    }
    std::unique_ptr<PrinterPort> MakePrinter() override {
        return std::make_unique<DefaultPrinterPort>(
            PrintSystemAccess{scheduler_.address(), kPrintSystemWaitLimit});
    }

    FakeScheduler scheduler_{FakeScheduler::Behaviour::QuietAfterLookup};
    QTemporaryDir temporary_;
    bool hadTmp_ = false;
    QByteArray oldTmp_;
};

TEST_F(QuitDuringPrintTest, EndsTheProgramAtOnceAndLeavesNoFile) {
    constexpr int kCreateJob = 0x0005;
    InitializeAndBuild(12, 10);
    log_.clear();
    // Quit once the job is waiting for its answer.
    QTimer watcher;
    watcher.setInterval(20);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        const std::vector<int> operations = scheduler_.operations();
        if (std::find(operations.begin(), operations.end(), kCreateJob) == operations.end()) return;
        watcher.stop();
        Pick(Command::Exit, Origin::Toolbar);
    });
    watcher.start();
    QElapsedTimer elapsed;
    elapsed.start();
    Pick(Command::Print, Origin::Menu);
    const qint64 took = elapsed.elapsed();

    EXPECT_FALSE(watcher.isActive()) << "the job never reached the scheduler";
    EXPECT_LT(took, 5000) << "the print went on waiting after Quit";
    EXPECT_EQ(end_.count, 1);
    // Only the Quit button's click: no beep and no box about the page.
    EXPECT_EQ(log_, EventLog{"click click1.wav"});
    EXPECT_EQ(QDir(temporary_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

}  // namespace
}  // namespace qw::test
