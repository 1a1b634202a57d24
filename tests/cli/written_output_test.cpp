// What quirkwall-make does with the place it writes to: a full disk, FIFOs, devices and other
// special files, standard output as a stream, and memory that runs out.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "cli/maze_sheet.h"
#include "tests/cli/program_support.h"
#include "tests/support/maze_fixtures.h"
#include "tests/support/small_disk.h"

namespace qw::test {
namespace {

constexpr char kOld[] = "the file made last week\n";

class FullDisk : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        disk_ = std::make_unique<SmallDisk>(Path("disk"));
        if (!disk_->mounted()) GTEST_SKIP() << disk_->why();
    }
    std::unique_ptr<SmallDisk> disk_;
};

TEST_F(FullDisk, EveryFormatFailsWithTheSystemsReasonAndKeepsTheOldFile) {
    struct Case {
        const char* name;
        QStringList arguments;
    };
    const Case cases[] = {
        {"m.svg", {"--size", "180x180"}},
        {"m.pdf", {"--size", "180x180", "--count", "3"}},
        {"m.png", {"--size", "180x180"}},
        {"m.bmp", {"--size", "180x180"}},
        {"m.txt", {"--size", "180x180", "--count", "2", "--answer-key"}},
        // The number of jobs changes nothing of it.
        {"one.pdf", {"--size", "180x180", "--count", "3", "--jobs", "1"}},
        {"seven.pdf", {"--size", "180x180", "--count", "3", "--jobs", "7"}},
        // Nine pages: two parts, joined.
        {"parts.pdf", {"--size", "180x180", "--count", "9", "--jobs", "7"}},
        {"seven.txt", {"--size", "180x180", "--count", "4", "--answer-key", "--jobs", "7"}},
    };
    for (const Case& c : cases) {
        QFile old(disk_->Path(c.name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        ASSERT_EQ(old.write(kOld), qint64(sizeof kOld - 1));
        old.close();
    }
    // Room for a few pages of each, not for all of one.
    ASSERT_TRUE(disk_->Fill(8 * 1024));
    for (const Case& c : cases) {
        const QString target = disk_->Path(c.name);
        const RunResult r = Make(c.arguments + QStringList{"--seed", "1", "-o", target});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(
            r.ErrLines(),
            QStringList{QStringLiteral("quirkwall-make: cannot write '%1': No space left on device")
                            .arg(target)})
            << c.name;
        QFile kept(target);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray(kOld)) << c.name << ": the old file was not kept";
    }
    // No temporary file is left behind.
    QStringList names;
    for (const Case& c : cases) names << c.name;
    names << SmallDisk::kFiller;
    names.sort();
    EXPECT_EQ(QDir(Path("disk")).entryList(QDir::Files | QDir::Hidden, QDir::Name), names);
}

TEST_F(FullDisk, StandardOutputOnAFullDiskIsAFailure) {
    ASSERT_TRUE(disk_->Fill(4 * 1024));
    // The shell puts standard output on a file of the full disk.
    const RunResult r = RunProgram("bash",
                                   {"-c", "exec \"$0\" \"$@\" >\"$OUT\"", MakeProgram(), "--size",
                                    "180x180", "--seed", "1", "--count", "4"},
                                   dir_.path(), [&] {
                                       QProcessEnvironment env =
                                           QProcessEnvironment::systemEnvironment();
                                       env.insert("OUT", disk_->Path("out.txt"));
                                       return env;
                                   }());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.ErrLines(),
        QStringList{"quirkwall-make: cannot write to standard output: No space left on device"});
}

class SpecialFiles : public ProgramTest {};

// Status of `path` without following a link, or a mode of 0 when there is none.
struct stat StatOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) info.st_mode = 0;
    return info;
}

TEST_F(SpecialFiles, AFifoIsWrittenInPlaceForItsReader) {
    const QString fifo = Path("maze.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    QProcess reader;
    reader.start("cat", {fifo});
    ASSERT_TRUE(reader.waitForStarted());
    const RunResult r = Make({"--size", "12x9", "--seed", "3", "-o", fifo});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    ASSERT_TRUE(reader.waitForFinished(60000));
    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    ASSERT_TRUE(text.endsWith('\n'));
    text.chop(1);
    const TextMaze m = ParseMazeText(text.split('\n').mid(1), 12, 9);
    EXPECT_EQ(m.fault, "");
    EXPECT_TRUE(m.walls == WallsOf(SeededMaze(12, 9, 3)));
    EXPECT_TRUE(S_ISFIFO(StatOf(fifo).st_mode)) << "the FIFO was replaced";
    EXPECT_EQ(QDir(dir_.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"maze.txt"});
}

TEST_F(SpecialFiles, ACharacterDeviceIsWrittenNotReplaced) {
    const struct stat before = StatOf("/dev/null");
    ASSERT_TRUE(S_ISCHR(before.st_mode));
    for (const char* format : {"pdf", "txt", "png"}) {
        const RunResult r = Make({"--seed", "3", "--format", format, "-o", "/dev/null"});
        EXPECT_EQ(r.status, 0) << format << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << format;
    }
    const struct stat after = StatOf("/dev/null");
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(SpecialFiles, DevStdoutIsStandardOutputEvenOnAPipe) {
    const RunResult text = Make({"--size", "10x8", "--seed", "5", "-o", "/dev/stdout"});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    const RunResult dash = Make({"--size", "10x8", "--seed", "5", "-o", "-"});
    EXPECT_EQ(text.out, dash.out);
    EXPECT_FALSE(text.out.isEmpty());
    const RunResult pdf =
        Make({"--size", "10x8", "--seed", "5", "--format", "pdf", "-o", "/dev/stdout"});
    ASSERT_EQ(pdf.status, 0) << pdf.err.toStdString();
    EXPECT_TRUE(pdf.out.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.out.trimmed().endsWith("%%EOF"));
}

TEST_F(SpecialFiles, AFolderASocketAndABlockDeviceAreRefusedByName) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.txt"));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(Path("socket.txt"));
    ASSERT_LT(static_cast<std::size_t>(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(),
                static_cast<std::size_t>(socketPath.size()));
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } const closer{socket};
    QStringList targets{Path("folder.txt"), Path("socket.txt")};
    // A block device, where the machine has one to name.
    for (const char* device : {"/dev/loop0", "/dev/sda", "/dev/vda", "/dev/nvme0n1"})
        if (S_ISBLK(StatOf(device).st_mode)) {
            targets << QString::fromLatin1(device);
            break;
        }
    for (const QString& target : targets) {
        const struct stat before = StatOf(target);
        const RunResult r = Make({"--seed", "3", "--format", "txt", "-o", target});
        EXPECT_EQ(r.status, 1) << target.toStdString();
        ASSERT_EQ(r.ErrLines().size(), 1) << r.err.toStdString();
        EXPECT_TRUE(r.ErrLines().front().startsWith(
            QStringLiteral("quirkwall-make: cannot write '%1': ").arg(target)))
            << r.err.toStdString();
        const struct stat after = StatOf(target);
        EXPECT_EQ(after.st_mode, before.st_mode) << target.toStdString();
        EXPECT_EQ(after.st_ino, before.st_ino) << target.toStdString();
    }
}

class Streaming : public ProgramTest {};

TEST_F(Streaming, PdfOnStandardOutputFlowsWhileThePagesAreDrawn) {
    QProcess p;
    p.setWorkingDirectory(dir_.path());
    p.start(MakeProgram(), {"--size", "180x180", "--count", "300", "--seed", "1", "-q", "--format",
                            "pdf", "-o", "-"});
    ASSERT_TRUE(p.waitForStarted());
    // A megabyte is a few dozen of the three hundred pages.
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    while (got.size() < 1024 * 1024 && p.state() == QProcess::Running && clock.elapsed() < 120000)
        if (p.waitForReadyRead(1000)) got += p.readAllStandardOutput();
    const bool running = p.state() == QProcess::Running;
    p.kill();
    p.waitForFinished();
    EXPECT_TRUE(got.startsWith("%PDF-"));
    EXPECT_GE(got.size(), 1024 * 1024);
    EXPECT_TRUE(running) << "the document came only when it was complete";
}

// Runs the program in a shell whose address space is limited to `kib`, with standard output
// counted by wc: the shell prints the program's status, then the count.
struct LimitedRun {
    int status = -1;
    long lines = -1;
    QStringList err;
};
// A font configuration of the system's font folders whose cache is a folder of its own. A
// program that runs out of memory while fontconfig reads the fonts leaves their cache empty;
// run as root with the system's configuration, that empty cache would be the machine's, and
// every later program would lose its fonts.
class PrivateFontCache {
  public:
    PrivateFontCache() {
        QFile conf(dir_.filePath("fonts.conf"));
        if (!conf.open(QIODevice::WriteOnly)) return;
        const QByteArray text =
            "<?xml version=\"1.0\"?>\n"
            "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
            "<fontconfig>\n"
            "  <dir>/usr/share/fonts</dir>\n"
            "  <dir>/usr/local/share/fonts</dir>\n"
            "  <cachedir>" +
            dir_.filePath("cache").toUtf8() +
            "</cachedir>\n"
            "</fontconfig>\n";
        if (conf.write(text) == text.size() && conf.flush()) path_ = conf.fileName();
    }
    // The configuration's file, empty when it could not be written.
    const QString& path() const { return path_; }

  private:
    QTemporaryDir dir_;
    QString path_;
};

LimitedRun RunLimited(long kib, const QStringList& arguments, const QString& dir) {
    static const PrivateFontCache fonts;
    if (fonts.path().isEmpty()) return {};
    const RunResult r = RunProgram(
        "bash",
        QStringList{"-c",
                    "export FONTCONFIG_FILE=\"$1\"; shift; ulimit -v " + QString::number(kib) +
                        " || exit 99; \"$0\" \"$@\" | wc -l; echo \"${PIPESTATUS[0]}\" >&2",
                    MakeProgram(), fonts.path()} +
            arguments,
        dir);
    LimitedRun run;
    QStringList err = r.ErrLines();
    if (r.status != 0 || err.isEmpty()) return run;
    run.status = err.takeLast().toInt();
    run.err = err;
    run.lines = QString::fromUtf8(r.out).trimmed().toLong();
    return run;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

class Memory : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (kUnderAddressSanitizer)
            GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space: no program "
                            "of this build runs under ulimit -v";
    }
};

TEST_F(Memory, TextStaysFlatInTheCount) {
    // 200 mazes of the largest size with their answers: 185 MB of text, which the whole text
    // held in memory at once would not fit into 400 MB.
    constexpr int kCount = 200;
    constexpr int kLinesOfAMaze = 2 * 180 + 1;
    // Four jobs, on any machine: each job's thread takes address space of its own (its stack,
    // its allocator's arena), which the limit counts, whatever the count.
    const LimitedRun run = RunLimited(400'000,
                                      {"--size", "180x180", "--count", QString::number(kCount),
                                       "--answer-key", "-q", "--jobs", "4"},
                                      dir_.path());
    EXPECT_EQ(run.status, 0) << run.err.join('\n').toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.join('\n').toStdString();
    // Every maze below the line that names it, a blank line between two.
    EXPECT_EQ(run.lines, 2L * kCount * (1 + kLinesOfAMaze + 1) - 1);
}

// The file fontconfig gives for the sans-serif face, as every program of the machine asks.
QString SansSerifFile() {
    const RunResult r = RunProgram("fc-match", {"-f", "%{file}", "sans-serif"}, QDir::tempPath());
    return QString::fromUtf8(r.out);
}

TEST_F(Memory, RunningOutEndsWithStatusOneAndAMessage) {
    const QString sansSerif = SansSerifFile();
    // The smallest limit under which a small maze is made: the program itself fits.
    long low = 10'000, high = 1'000'000;
    ASSERT_EQ(RunLimited(high, {"--size", "6x6", "-q"}, dir_.path()).status, 0);
    while (high - low > 2'000) {
        const long middle = (low + high) / 2;
        (RunLimited(middle, {"--size", "6x6", "-q"}, dir_.path()).status == 0 ? high : low) =
            middle;
    }
    // From there up, every format of large mazes either fits or fails with one line; none ends
    // any other way, and the smallest limits fail.
    // One job makes and draws everything itself; several (the processors' number when none is
    // asked for) run side by side as far as the limit leaves them room. One PDF of five mazes
    // and their answers is drawn in two parts, which are then joined.
    struct Case {
        const char* name;
        const char* jobs;
        const char* count = "3";
    };
    for (const Case& c :
         {Case{"m%n.pdf", "1"}, Case{"m%n.svg", "1"}, Case{"m%n.png", "1"}, Case{"m%n.txt", "1"},
          Case{"m.pdf", "1", "5"}, Case{"m%n.pdf", "7"}, Case{"m%n.png", "7"}, Case{"m%n.txt", "7"},
          Case{"m.pdf", "7", "5"}, Case{"m%n.svg", "2"}, Case{"m%n.bmp", "2"},
          Case{"m%n.png", nullptr}, Case{"m.pdf", nullptr, "5"}}) {
        const char* name = c.name;
        const std::string jobs = c.jobs != nullptr ? c.jobs : "of the processors";
        bool failed = false;
        for (long kib = high; kib < high + 160'000; kib += 16'000) {
            QStringList arguments{"--size", "180x180", "--count", c.count,  "--answer-key",
                                  "-q",     "-o",      name,      "--seed", "1"};
            if (c.jobs != nullptr) arguments << "--jobs" << c.jobs;
            const LimitedRun run = RunLimited(kib, arguments, dir_.path());
            const std::string what =
                std::string(name) + ", jobs " + jobs + ", under " + std::to_string(kib) + " KiB";
            ASSERT_TRUE(run.status == 0 || run.status == 1) << what << ": " << run.status;
            if (run.status == 1) {
                failed = true;
                ASSERT_EQ(run.err.size(), 1) << what << ": " << run.err.join('\n').toStdString();
                EXPECT_TRUE(run.err.front().startsWith("quirkwall-make: "))
                    << run.err.front().toStdString();
                EXPECT_TRUE(run.err.front().contains("memory")) << run.err.front().toStdString();
            }
        }
        EXPECT_TRUE(failed) << name << ", jobs " << jobs << ": memory never ran out";
    }
    // Nothing half-written is left: only whole files of the runs that fitted.
    const QRegularExpression whole("^m[0-9]?(-answer)?\\.(pdf|svg|png|bmp|txt)$");
    for (const QString& file : Files())
        EXPECT_TRUE(whole.match(file).hasMatch()) << file.toStdString();
    // Running out of memory while the fonts were read left the machine's fonts as they were.
    EXPECT_EQ(SansSerifFile().toStdString(), sansSerif.toStdString());
}

TEST_F(Memory, WhatFitsWithOneJobFitsWithAny) {
    // Each thread that is started takes address space of its own (its stack, its heap), and
    // where memory ran out in several at once, the font and painting code below them crashed:
    // under a limit, only as many jobs run as it leaves room for, down to one.
    struct Case {
        const char* name;
        const char* count;
    };
    for (const Case& c : {Case{"one%n.png", "3"}, Case{"one.pdf", "5"}}) {
        const QStringList arguments{"--size", "180x180",      "--count", c.count,
                                    "-q",     "--answer-key", "--seed",  "1"};
        const auto run = [&](long kib, const QString& name, const QStringList& jobs) {
            return RunLimited(kib, arguments + QStringList{"-o", name} + jobs, dir_.path());
        };
        long low = 10'000, high = 1'000'000;
        ASSERT_EQ(run(high, c.name, {"--jobs", "1"}).status, 0) << c.name;
        while (high - low > 2'000) {
            const long middle = (low + high) / 2;
            (run(middle, c.name, {"--jobs", "1"}).status == 0 ? high : low) = middle;
        }
        // Above the least that one job needs, by more than that varies from run to run (a few
        // MB), by less than a second thread takes.
        const long kib = high + 40'000;
        const QString one = QString::fromLatin1(c.name);
        const LimitedRun alone = run(kib, one, {"--jobs", "1"});
        ASSERT_EQ(alone.status, 0) << c.name << ": " << alone.err.join('\n').toStdString();
        struct Jobs {
            const char* prefix;
            QStringList option;
        };
        for (const Jobs& j :
             {Jobs{"two", {"--jobs", "2"}}, Jobs{"eight", {"--jobs", "8"}}, Jobs{"all", {}}}) {
            QString name = one;
            name.replace(0, 3, QString::fromLatin1(j.prefix));
            const LimitedRun several = run(kib, name, j.option);
            EXPECT_EQ(several.status, 0) << name.toStdString() << " under " << kib
                                         << " KiB: " << several.err.join('\n').toStdString();
            EXPECT_TRUE(several.err.isEmpty()) << several.err.join('\n').toStdString();
            // The same files as one job's.
            for (const QString& file : Files()) {
                if (!file.startsWith("one")) continue;
                QString same = file;
                same.replace(0, 3, QString::fromLatin1(j.prefix));
                EXPECT_EQ(Bytes(same), Bytes(file)) << same.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace qw::test
