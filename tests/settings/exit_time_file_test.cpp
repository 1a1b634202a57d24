/*
 * Checks the rewriting of a small settings file when the program exits: the second line is read
 * into settingsText, and the file is then replaced by a fixed header, that text and the window
 * geometry. Each test uses a temporary folder, puts something at the path, calls
 * RewriteExitTimeFile and compares the bytes, the text in the state and the names left in the
 * folder. Files that are missing, too short, too long or not ordinary files must stay as they are.
 * The last group makes writing fail or narrows permissions, where the old contents must survive or
 * be replaced in full.
 */
#include "settings/exit_time_file.h"
#include "engine/maze_grid.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "tests/support/child_process.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace qw {
namespace {

using test::ChildEnd;
using test::RunInChild;

// An ASSERT in a helper leaves only the helper, so a test goes on after a failed write and then
// fails at its own comparison.
void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

// A file that cannot be opened gives a marker text, which keeps it apart from an empty file in the
// comparisons.
std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

class ExitTimeFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(kExitTimeFileName);
        // This text stands for what the program held before the call; finding it unchanged
        // afterwards shows that nothing was taken from the file.
        state_.settingsText = "text before";
        // Four different values, so that any two written in the wrong order would show in the
        // bytes.
        state_.windowPlace.windowHeight = 6645;
        state_.windowPlace.windowWidth = 9575;
        state_.windowPlace.windowTop = 30;
        state_.windowPlace.windowLeft = -60;
    }

    // The file the state above produces with `line2` as its second line.
    static std::string Rewritten(const std::string& line2) {
        // Each number is followed by a blank, and a number that is not negative also has a blank
        // where the minus sign would stand: " 30 " but "-60 ". Left comes before top.
        return "Gridlarken 2_2 ini file\r\n" + line2 + "\r\n 6645 \r\n 9575 \r\n-60 \r\n 30 \r\n";
    }

    // Hidden and System are needed to see everything left in the folder: a temporary file may have
    // a name starting with a dot, and Qt lists a FIFO or a link to a device only with System.
    QStringList Entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    QString path_;
    ProgramState state_;
};

TEST_F(ExitTimeFileTest, MissingFileIsNotCreated) {
    RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
    EXPECT_FALSE(QFileInfo::exists(path_));
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
    EXPECT_EQ(state_.settingsText, "text before");
}

TEST_F(ExitTimeFileTest, SixLineFileIsRewrittenWithHeaderTextAndGeometry) {
    WriteBytes(path_, "Some other header\r\nmy text\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n");
    RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
    // Height, width, then left before top.
    EXPECT_EQ(ReadBytes(path_), Rewritten("my text"));
    EXPECT_EQ(state_.settingsText, "my text");
    EXPECT_EQ(Entries(), QStringList{kExitTimeFileName});
}

TEST_F(ExitTimeFileTest, GeometryAtTheSixteenBitLimits) {
    WriteBytes(path_, "h\r\nt\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n");
    state_.windowPlace.windowHeight = 32767;
    state_.windowPlace.windowWidth = 0;
    state_.windowPlace.windowLeft = -32768;
    state_.windowPlace.windowTop = -1;
    RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
    // Zero gets the leading blank like a positive number, while -32768 and -1 start with their
    // sign.
    EXPECT_EQ(ReadBytes(path_),
              "Gridlarken 2_2 ini file\r\nt\r\n 32767 \r\n 0 \r\n-32768 \r\n-1 \r\n");
}

struct AcceptedFile {
    const char* name;
    std::string bytes;
    std::string line2;
};

TEST_F(ExitTimeFileTest, FilesWithSixItemsAreRewritten) {
    const std::vector<AcceptedFile> cases = {
        {"bare LF line ends", "h\nmy text\n1\n2\n3\n4\n", "my text"},
        {"last line without a line end", "h\r\nmy text\r\n 1 \r\n 2 \r\n 3 \r\n 4", "my text"},
        {"empty header line", "\r\nmy text\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n", "my text"},
        {"lines after the sixth are dropped", "h\r\nt\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\nextra\r\n",
         "t"},
        {"geometry lines need not be numbers", "h\r\nt\r\nx\r\ny\r\n99999\r\n\r\n", "t"},
        {"line 2 keeps its trailing blanks", "h\r\nmy text  \r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n",
         "my text  "},
        {"quoted line 2 loses its quotes", "h\r\n\"a, b\"\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n", "a, b"},
        // The comma splits line 2 into two items; the second one and line 3 to line 5 are the
        // four discarded reads, line 6 is never read, and the text after the comma is gone.
        {"comma in line 2", "h\r\nabc,def\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n", "abc"},
        // The same split makes five lines hold six items.
        {"comma in line 2 of a five-line file", "h\r\nabc,def\r\n 1 \r\n 2 \r\n 3 \r\n", "abc"},
    };
    for (const AcceptedFile& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path_, c.bytes);
        state_.settingsText = "text before";
        RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
        EXPECT_EQ(ReadBytes(path_), Rewritten(c.line2));
        EXPECT_EQ(state_.settingsText, c.line2);
    }
}

TEST_F(ExitTimeFileTest, FilesWithFewerThanSixItemsAreLeftUntouched) {
    // Acceptance goes by the number of items. Blanks after the fifth line do not count as a sixth,
    // and a correct header alone is not enough.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"five lines", "h\r\nmy text\r\n 1 \r\n 2 \r\n 3 \r\n"},
        {"five lines and blanks", "h\r\nmy text\r\n 1 \r\n 2 \r\n 3 \r\n   "},
        {"empty file", ""},
        {"one line", "Gridlarken 2_2 ini file\r\n"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        WriteBytes(path_, bytes);
        RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
        EXPECT_EQ(ReadBytes(path_), bytes);
        EXPECT_EQ(Entries(), QStringList{kExitTimeFileName});
    }
}

TEST_F(ExitTimeFileTest, DirectoryInPlaceOfTheFileIsLeftAlone) {
    // A folder of the same name exists but cannot be read as a file; it must be neither removed
    // nor replaced.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(kExitTimeFileName));
    RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
    EXPECT_TRUE(QFileInfo(path_).isDir());
    EXPECT_EQ(Entries(), QStringList{kExitTimeFileName});
}

// Root passes every permission check, so the failures below come from limits that hold for
// root as well.

TEST_F(ExitTimeFileTest, FailedWriteLeavesTheOldFileWhole) {
    const std::string old = "h\r\nmy text\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n";
    WriteBytes(path_, old);

    // A file size limit far below the new contents makes the write itself fail (EFBIG once
    // SIGXFSZ is ignored).
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit keeps its value, so the old soft limit can be
    // set again afterwards without special rights.
    small.rlim_cur = 8;
    // By default SIGXFSZ ends the process; ignored, it lets the write return an error that the
    // code under test can handle.
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
    // Limit and handler are restored before the checks, so that whatever the test program itself
    // writes next is not cut off at 8 bytes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous_handler);

    EXPECT_EQ(ReadBytes(path_), old);
    EXPECT_EQ(Entries(), QStringList{kExitTimeFileName}) << "no temporary file left behind";
}

TEST_F(ExitTimeFileTest, FileWhoseReplacementCannotBeCreatedIsLeftWhole) {
    // A name of the longest length a directory entry allows: the file itself exists, but no
    // longer name beside it can be made, so the replacement cannot be started.
    const QString name(255, QChar('q'));
    const QString path = dir_.filePath(name);
    const std::string old = "h\r\nmy text\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n";
    WriteBytes(path, old);
    ASSERT_EQ(ReadBytes(path), old);

    // Uses the local path with the long name and not the fixture's path_, which does not exist in
    // this test.
    RewriteExitTimeFile(path, state_.settingsText, state_.windowPlace);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(Entries(), QStringList{name});
}

TEST_F(ExitTimeFileTest, FifoInPlaceOfTheFileDoesNotHoldTheExitUp) {
    const QByteArray fifo = QFile::encodeName(path_);
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer appears, so the call runs on a
    // thread of its own and is given five seconds.
    auto rewrite = std::async(std::launch::async, [&] {
        RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
    });
    const bool finished = rewrite.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!finished) {
        // Lets a reader that blocked in open() go, so that the test can end.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
    }
    // The thread works on state_ by reference, so it must have ended before the checks read the
    // state and before the fixture is destroyed.
    rewrite.wait();
    EXPECT_TRUE(finished) << "the exit waited for a writer on the FIFO";
    struct stat info {};
    // lstat looks at the entry itself, which shows that the FIFO was not replaced by an ordinary
    // file.
    ASSERT_EQ(::lstat(fifo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(state_.settingsText, "text before");
    EXPECT_EQ(Entries(), QStringList{kExitTimeFileName});
}

TEST_F(ExitTimeFileTest, EndlessSourceInPlaceOfTheFileIsLeftAlone) {
    // Reading /dev/zero never reaches an end, so a call that read the whole source before judging
    // it would not return.
    ASSERT_TRUE(QFile::link("/dev/zero", path_));
    RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
    EXPECT_EQ(QFileInfo(path_).symLinkTarget(), "/dev/zero");
    EXPECT_EQ(state_.settingsText, "text before");
    EXPECT_EQ(Entries(), QStringList{kExitTimeFileName});
}

TEST_F(ExitTimeFileTest, OnlyFilesUpToTheSizeLimitAreRead) {
    const std::string lines = "h\r\nmy text\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n";
    // Blanks fill the file up to exactly kExitTimeFileLimit bytes. They come after the sixth line,
    // so they are dropped and the file still counts as complete.
    const std::string atLimit = lines + std::string(kExitTimeFileLimit - lines.size(), ' ');
    WriteBytes(path_, atLimit);
    RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
    EXPECT_EQ(ReadBytes(path_), Rewritten("my text"));

    // One byte more crosses the limit, and the file must then stay untouched although its first
    // six lines are still valid.
    const std::string overLimit = atLimit + " ";
    WriteBytes(path_, overLimit);
    state_.settingsText = "text before";
    RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
    EXPECT_EQ(ReadBytes(path_), overLimit);
    EXPECT_EQ(state_.settingsText, "text before");
}

TEST_F(ExitTimeFileTest, WritableFileInAFolderThatTakesNoNewFileIsRewrittenInPlace) {
    const std::string old = "h\r\nmy text\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n";
    WriteBytes(path_, old);
    const QByteArray file = QFile::encodeName(path_);
    const QByteArray folder = QFile::encodeName(dir_.path());
    // The file may be written by anyone while the folder may be changed by no one, which rules out
    // a new file beside the old one and leaves writing into the existing file.
    ASSERT_EQ(chmod(file.constData(), 0666), 0);
    ASSERT_EQ(chmod(folder.constData(), 0555), 0);

    // The child gives up its privileges because root would ignore the folder's mode. Its exit code
    // carries the outcome: 3 if the folder is still writable, 4 if the text was not read, 0 if it
    // was.
    const ChildEnd end = RunInChild({.unprivileged = true}, [&] {
        // The folder really takes no new file for this user.
        if (access(folder.constData(), W_OK) == 0) return 3;
        RewriteExitTimeFile(path_, state_.settingsText, state_.windowPlace);
        return state_.settingsText == "my text" ? 0 : 4;
    });
    // The mode is restored before any assertion can end the test, since the temporary folder
    // cannot be emptied while it is read-only.
    chmod(folder.constData(), 0755);
    ASSERT_TRUE(end.exited) << "signal " << end.signal;
    ASSERT_NE(end.code, 3) << "the folder still takes new files";
    EXPECT_EQ(end.code, 0);
    EXPECT_EQ(ReadBytes(path_), Rewritten("my text"));
    EXPECT_EQ(Entries(), QStringList{kExitTimeFileName});
}

}  // namespace
}  // namespace qw
