// quirkwall-make as a command: the same walls in every output and in the main window, usage
// errors and failures, the progress bar, printing, and running without a display.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QStringDecoder>

#include "cli/maze_sheet.h"
#include "engine/seeded_clock.h"
#include "tests/cli/program_support.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/maze_fixtures.h"

namespace qw::test {
namespace {

// The main window with the builder reading the seeded clock of kSeed, in the shell tests'
// working folder; the program writes its files there too.
class SameWalls : public ShellTest {
  protected:
    static constexpr std::uint64_t kSeed = 424242;
    static constexpr int kColumns = 20;
    static constexpr int kRows = 15;

    void SetUp() override {
        ShellTest::SetUp();
        shell_.reset();
        ShellParts parts = Parts();
        parts.clock = &seeded_;
        shell_ = std::make_unique<Shell>(parts);
        shell_->Start();
    }

    RunResult Make(const QStringList& arguments, int columns = kColumns, int rows = kRows) {
        return RunProgram(MakeProgram(),
                          QStringList{"--size", QStringLiteral("%1x%2").arg(columns).arg(rows),
                                      "--seed", QString::number(kSeed)} +
                              arguments,
                          work_.path());
    }
    QString File(const QString& name) const { return QDir(work_.path()).filePath(name); }

    // Maze > Initialize at the size, Done, Maze > Build: the canvas picture.
    QImage MainWindowCanvas(int columns = kColumns, int rows = kRows) {
        InitializeAndBuild(columns, rows);
        return Canvas();
    }

    SeededClock seeded_{kSeed};
};

TEST_F(SameWalls, PngSvgPdfTextAndTheMainWindowShowOneMaze) {
    for (const char* name : {"m.png", "m.svg", "m.pdf", "m.txt"}) {
        const RunResult r = Make({"-o", name});
        ASSERT_EQ(r.status, 0) << name << ": " << r.err.toStdString();
    }

    std::vector<std::pair<std::string, Walls>> seen;
    const auto read = [&](const std::string& what, const QImage& picture) {
        ASSERT_FALSE(picture.isNull()) << what;
        const WallReading walls = ReadWalls(picture, kColumns, kRows);
        ASSERT_EQ(walls.fault, "") << what;
        seen.emplace_back(what, *walls.walls);
    };
    read("png", QImage(File("m.png")));
    read("svg", RenderSvg(File("m.svg")));
    const std::vector<QImage> pages = RenderPdf(File("m.pdf"), 100);
    ASSERT_EQ(pages.size(), 1u);
    read("pdf", pages.front());
    QFile textFile(File("m.txt"));
    ASSERT_TRUE(textFile.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(textFile.readAll());
    text.chop(1);
    // Below the line that names the maze.
    const TextMaze fromText = ParseMazeText(text.split('\n').mid(1), kColumns, kRows);
    ASSERT_EQ(fromText.fault, "");
    seen.emplace_back("txt", fromText.walls);
    read("main window", MainWindowCanvas());

    ASSERT_EQ(seen.size(), 5u);
    for (const auto& [what, walls] : seen)
        EXPECT_TRUE(walls == seen.front().second) << what << " differs from " << seen.front().first;
    // And they are the maze of that seed.
    EXPECT_TRUE(seen.front().second == WallsOf(SeededMaze(kColumns, kRows, kSeed)));
}

TEST_F(SameWalls, PngOfASquareMazeIsTheMainWindowsCanvasPicture) {
    // At a size whose canvas cells are large enough, the picture is drawn at the screen's own
    // resolution; the window's cells of a square maze are square: its maze is the canvas's,
    // pixel for pixel, with room beside it for the marks of the way in and out.
    ASSERT_EQ(Make({"-o", "m.png"}, kColumns, kColumns).status, 0);
    const QImage canvas = MainWindowCanvas(kColumns, kColumns);
    const QImage png(File("m.png"));
    const std::optional<QRect> maze = PlaceOfMaze(canvas, png, kColumns, kColumns);
    ASSERT_TRUE(maze);
    EXPECT_GT(png.width(), canvas.width());
}

class BadInput : public ProgramTest {};

TEST_F(BadInput, EachUsageErrorExitsWithTwoAndOneLineAndWritesNothing) {
    const QStringList cases[] = {
        {"--size", "5x5", "-o", "a.pdf"},
        {"--size", "200x20", "-o", "a.pdf"},
        {"--size", "twenty", "-o", "a.pdf"},
        {"--count", "0", "-o", "a.pdf"},
        {"--count", "-1", "-o", "a.txt"},
        {"--format", "gif", "-o", "a.gif"},
        {"-o", "a.jpeg"},
        {"--seed", "abc"},
        {"--page", "Napkin", "-o", "a.pdf"},
        {"--count", "3", "-o", "one.png"},
        {"--format", "svg"},
        {"--no-such-option"},
        {"-o"},
    };
    for (const QStringList& arguments : cases) {
        const std::string shown = arguments.join(' ').toStdString();
        const RunResult r = Make(arguments);
        EXPECT_EQ(r.status, 2) << shown;
        ASSERT_EQ(r.ErrLines().size(), 1) << shown << ": " << r.err.toStdString();
        EXPECT_TRUE(r.ErrLines().front().startsWith("quirkwall-make: ")) << shown;
        EXPECT_TRUE(r.out.isEmpty()) << shown;
        EXPECT_TRUE(Files().isEmpty()) << shown << ": " << Files().join(' ').toStdString();
    }
}

TEST_F(BadInput, HelpAndVersionExitWithZero) {
    const RunResult help = Make({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: quirkwall-make [options]\n")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("--answer-key"));
    const RunResult version = Make({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("quirkwall-make "));
    EXPECT_TRUE(Files().isEmpty());
}

TEST_F(BadInput, WriteFailureNamesTheFileAndLeavesNothing) {
    QFile plain(Path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("not a folder");
    plain.close();
    struct Case {
        QString output;
        const char* reason;  // part of the message, lower case
    };
    for (const Case& c :
         {Case{"missing/maze.pdf", "no such file"}, Case{"plain/maze%n.png", "not a directory"},
          Case{"missing/m%n.svg", "no such file"}}) {
        const RunResult r =
            Make({"--size", "10x10", "--count", "2", "--seed", "1", "-o", c.output});
        const std::string shown = c.output.toStdString();
        EXPECT_EQ(r.status, 1) << shown;
        ASSERT_EQ(r.ErrLines().size(), 1) << shown << ": " << r.err.toStdString();
        const QString line = r.ErrLines().front();
        EXPECT_TRUE(line.contains(QString(c.output).replace("%n", "1"))) << line.toStdString();
        EXPECT_TRUE(line.toLower().contains(c.reason)) << line.toStdString();
        EXPECT_EQ(Files(), QStringList{"plain"}) << shown;
    }
}

TEST_F(BadInput, AFailedRunKeepsTheEarlierFile) {
    // The earlier file stays as it was: the new one would have replaced it only when complete.
    ASSERT_EQ(Make({"--size", "10x10", "--seed", "1", "-o", "keep.pdf"}).status, 0);
    const QByteArray before = Bytes("keep.pdf");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("sub"));
    const RunResult r = Make({"--size", "10x10", "--seed", "2", "-o", "keep.pdf", "--print"}, [] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CUPS_SERVER", "/nonexistent/cups.sock");
        return env;
    }());
    EXPECT_EQ(r.status, 1);
    ASSERT_EQ(r.ErrLines().size(), 1) << r.err.toStdString();
    EXPECT_TRUE(r.ErrLines().front().contains("print"));
    EXPECT_EQ(Bytes("keep.pdf"), before);
}

class Terminal : public ProgramTest {};

// Runs the program with standard error on a terminal of its own (script's pseudo-terminal),
// returning what appeared there.
QByteArray OnTerminal(const QString& workingDir, const QStringList& arguments) {
    QStringList quoted;
    for (const QString& a : QStringList{MakeProgram()} + arguments)
        quoted << "'" + QString(a).replace("'", "'\\''") + "'";
    // Standard output goes to a file: only standard error is on the terminal.
    const RunResult r =
        RunProgram("script", {"-qefc", quoted.join(' ') + " >out.txt", "/dev/null"}, workingDir);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    return r.out;
}

TEST_F(Terminal, LongWorkShowsABarUnlessQuiet) {
    // About two seconds of work: 160 pages, on one job.
    const QStringList work{"--size",       "180x180", "--count",  "80",     "--seed", "1",
                           "--answer-key", "-o",      "long.pdf", "--jobs", "1"};
    const QByteArray shown = OnTerminal(dir_.path(), work);
    EXPECT_TRUE(shown.contains("/160")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("\r[")) << shown.toStdString();
    EXPECT_EQ(OnTerminal(dir_.path(), work + QStringList{"--quiet"}), "");
    // Short work, and work with standard error not on a terminal, show nothing.
    EXPECT_EQ(OnTerminal(dir_.path(), {"--size", "10x10", "--seed", "1", "-o", "short.pdf"}), "");
    const RunResult piped = Make(work);
    EXPECT_EQ(piped.status, 0);
    EXPECT_TRUE(piped.err.isEmpty()) << piped.err.toStdString();
}

// The lines a terminal shows, fed as they come: a carriage return goes back to the start of the
// line, and what follows writes over what stood there. Each finished line is judged and counted,
// not kept: the output runs to tens of megabytes.
class TerminalScreen {
  public:
    void Feed(const QByteArray& bytes) {
        for (const QChar c : QString(decoder_(bytes))) {
            if (c == '\n') {
                EndLine();
            } else if (c == '\r') {
                column_ = 0;
            } else {
                if (column_ < line_.size())
                    line_[column_] = c;
                else
                    line_ += c;
                ++column_;
            }
        }
    }
    void EndLine() {
        const QString line = line_.trimmed();
        // Anything but the bar alone is output.
        if (!line.isEmpty() && !line.startsWith('[')) {
            ++outputLines;
            if (bar_.match(line).hasMatch() && mixed.isEmpty()) mixed = line.left(120);
        }
        line_.clear();
        column_ = 0;
    }

    int outputLines = 0;
    QString mixed;  // the first output line that holds the bar too

  private:
    QStringDecoder decoder_{QStringDecoder::Utf8};
    QString line_;
    int column_ = 0;
    const QRegularExpression bar_{"\\] [0-9]+/[0-9]+"};
};

TEST_F(Terminal, TextOnTheBarsTerminalNeverSharesALineWithTheBar) {
    // About four seconds of work: the bar shows on any machine.
    constexpr int kSide = 180;
    constexpr int kCount = 200;
    QStringList quoted;
    for (const QString& a :
         QStringList{MakeProgram(), "--size", QStringLiteral("%1x%1").arg(kSide), "--count",
                     QString::number(kCount), "--answer-key", "--seed", "3"})
        quoted << "'" + a + "'";
    // Standard output and standard error both on script's terminal.
    QProcess script;
    script.setWorkingDirectory(dir_.path());
    script.start("script", {"-qefc", quoted.join(' '), "/dev/null"});
    ASSERT_TRUE(script.waitForStarted());
    script.closeWriteChannel();
    TerminalScreen screen;
    bool barDrawn = false;
    QByteArray tail;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 240000) {
        const bool running = script.state() == QProcess::Running;
        if (running) script.waitForReadyRead(1000);
        const QByteArray got = script.readAllStandardOutput();
        // The bar's start may fall across two reads.
        barDrawn = barDrawn || (tail + got).contains("\r[");
        tail = got.right(1);
        screen.Feed(got);
        if (!running && got.isEmpty()) break;
    }
    screen.EndLine();
    ASSERT_EQ(script.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(script.exitCode(), 0);
    ASSERT_TRUE(barDrawn) << "the bar was never drawn: the test shows nothing";
    EXPECT_TRUE(screen.mixed.isEmpty()) << screen.mixed.toStdString();
    EXPECT_EQ(screen.outputLines, 2 * kCount * (1 + 2 * kSide + 1));
}

class Display : public ProgramTest {};

TEST_F(Display, RunsWithoutAnyDisplayOrPlatform) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    // A display that does not exist: the program must not try it.
    env.insert("DISPLAY", ":7351");
    const RunResult r =
        Make({"--size", "10x10", "--seed", "1", "--title", "Set", "-o", "m.pdf"}, env);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    EXPECT_EQ(PdfInfo(Path("m.pdf"), "Pages"), "1");
}

TEST_F(Display, APlatformInheritedFromTheDesktopIsNotTried) {
    for (const char* platform : {"xcb", "wayland", "xcb;wayland"}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", platform);
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        const RunResult r =
            Make({"--size", "10x10", "--seed", "1", "--title", "Set", "-o", "m.pdf"}, env);
        EXPECT_EQ(r.status, 0) << platform << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << platform << ": " << r.err.toStdString();
        EXPECT_EQ(PdfInfo(Path("m.pdf"), "Pages"), "1") << platform;
    }
}

TEST(ManPage, IsCleanAndListsEveryOptionOfTheHelp) {
    const RunResult lint = RunProgram("mandoc", {"-Tlint", "-W", "warning", QW_MAN_PAGE});
    EXPECT_EQ(lint.status, 0) << lint.out.toStdString() << lint.err.toStdString();
    EXPECT_TRUE(lint.out.isEmpty()) << lint.out.toStdString();
    QFile page(QStringLiteral(QW_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString source = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(source.contains(".Dt QUIRKWALL-MAKE 6"));
    const RunResult help = RunProgram(MakeProgram(), {"--help"});
    ASSERT_EQ(help.status, 0);
    int options = 0;
    for (const QRegularExpressionMatch& m :
         QRegularExpression("--([a-z-]+)").globalMatch(QString::fromUtf8(help.out))) {
        ++options;
        EXPECT_TRUE(source.contains("Fl -" + m.captured(1))) << m.captured(1).toStdString();
    }
    EXPECT_GE(options, 12);
}

}  // namespace
}  // namespace qw::test
