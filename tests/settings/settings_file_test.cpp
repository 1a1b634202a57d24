/*
 * Checks how LoadSettings and SaveSettings treat the file, the program state and the user's
 * messages together. Each row of a table puts a file or an obstacle into a fresh temporary folder,
 * runs a load, a save or both, and then compares the six fields, the recorded alerts in their
 * order, the bytes of the file and the folder's listing. A failed load is followed by a save
 * within the same call, so one load can produce the messages of both. The FIFO and the read-only
 * folder have tests of their own, because they need a second thread and, under root, a child
 * process.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/alerts_recorder.h"

namespace qw {
namespace {

using Calls = std::vector<std::string>;

const std::string kBeep = "beep";
// The recorder's text for a message is its title and its body in one string, so a changed title
// fails the rows as much as a changed body does.
const std::string kErrorBox = std::string("message Settings Error: ") + kSettingsErrorText;
const std::string kSavedBox = std::string("message Save Settings: ") + kSettingsSavedText;

// The six fields the file carries.
struct Fields {
    // The members stand in the order of the file's lines. Four neighbours have the same type, so a
    // swap in a row's braces compiles and shows only in the comparison.
    std::string settingsText;
    i16 windowHeight;
    i16 windowWidth;
    i16 windowLeft;
    i16 windowTop;
    i16 soundOn;

    friend bool operator==(const Fields&, const Fields&) = default;
    // Lets a failed EXPECT_EQ print the values by name.
    friend std::ostream& operator<<(std::ostream& os, const Fields& f) {
        return os << '"' << f.settingsText << "\" h " << f.windowHeight << " w " << f.windowWidth
                  << " left " << f.windowLeft << " top " << f.windowTop << " sound " << f.soundOn;
    }
};

// Left and top are equal here, so a mix-up of the two cannot show with the defaults; the row with
// 111 and 222 is there to catch it.
const Fields kDefaults{"Default text of the test", 6645, 9575, 30, 30, 1};
// A number line is a sign place, the digits, one blank and CR LF; a text line has no padding.
const std::string kDefaultsFile =
    "Quirkwall 4_0 ini file\r\nDefault text of the test\r\n 6645 \r\n 9575 \r\n 30 \r\n 30 \r\n"
    " 1 \r\n";

Fields FieldsOf(const ProgramState& s) {
    return {s.settingsText,           s.windowPlace.windowHeight, s.windowPlace.windowWidth,
            s.windowPlace.windowLeft, s.windowPlace.windowTop,    s.soundOn};
}

void SetFields(ProgramState& s, const Fields& f) {
    s.settingsText = f.settingsText;
    s.windowPlace.windowHeight = f.windowHeight;
    s.windowPlace.windowWidth = f.windowWidth;
    s.windowPlace.windowLeft = f.windowLeft;
    s.windowPlace.windowTop = f.windowTop;
    s.soundOn = f.soundOn;
}

// Opening with WriteOnly empties an existing file, and the QFile destructor flushes and closes it
// before the caller goes on.
bool WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
               static_cast<qint64>(bytes.size());
}

// Gives nullopt when the file cannot be opened, which also covers a directory under that name; an
// empty file gives an empty string instead.
std::optional<std::string> ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// What keeps the file from being written.
enum class Obstacle {
    None,
    // A directory has the file's name: it can be neither read nor written.
    DirectoryInPlace,
    // Writes beyond a few bytes fail (root can write where the permissions say no, so the size
    // limit of the process stands in for a full or broken disk).
    FileSizeLimit,
};

// Save alone starts from the defaults that SetUp puts into the state. LoadThenSave shows what a
// loaded file becomes when it is written again.
enum class Operation { Load, LoadThenSave, Save };

struct Case {
    const char* name;
    std::optional<std::string> fileBefore;  // nullopt: no file
    Obstacle obstacle;
    Operation operation;
    Fields fieldsAfter;
    // In call order. For LoadThenSave these are the calls of the save alone.
    Calls calls;
    std::optional<std::string> fileAfter;  // nullopt: no regular file
};

// GoogleTest prints the parameter of a failed test with this, which gives the row's name in place
// of a dump of its bytes.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// A read that fails keeps the fields before the bad line and leaves the later ones as they were.
// With 32768 as the width, height 5000 is taken, the width stays 9575, and 400, 500 and 0 are
// never used, so the rewritten file ends in 30, 30 and 1. The rows copy kDefaults and the message
// strings during static initialization, which runs in order of definition, so those must stay
// above the table.
const Case kCases[] = {
    {"FirstRunWritesTheDefaults",
     std::nullopt,
     Obstacle::None,
     Operation::Load,
     kDefaults,
     {kBeep, kErrorBox, kSavedBox},
     kDefaultsFile},
    {"SevenLinesAreReadLeftEdgeBeforeTop",
     "Quirkwall 4_0 ini file\r\nmy own text\r\n 7000 \r\n 9000 \r\n 111 \r\n 222 \r\n 0 \r\n",
     Obstacle::None,
     Operation::Load,
     {"my own text", 7000, 9000, 111, 222, 0},
     {},
     "Quirkwall 4_0 ini file\r\nmy own text\r\n 7000 \r\n 9000 \r\n 111 \r\n 222 \r\n 0 \r\n"},
    {"FiveLinesKeepWhatWasReadAndTheFileIsRewrittenWhole",
     "Quirkwall 4_0 ini file\r\nshort file\r\n 5000 \r\n 8000 \r\n 400 \r\n",
     Obstacle::None,
     Operation::Load,
     {"short file", 5000, 8000, 400, 30, 1},
     {kBeep, kErrorBox, kSavedBox},
     "Quirkwall 4_0 ini file\r\nshort file\r\n 5000 \r\n 8000 \r\n 400 \r\n 30 \r\n 1 \r\n"},
    {"NumberBeyondSixteenBitsStopsTheReadAtItsLine",
     "Quirkwall 4_0 ini file\r\nbig\r\n 5000 \r\n 32768 \r\n 400 \r\n 500 \r\n 0 \r\n",
     Obstacle::None,
     Operation::Load,
     {"big", 5000, 9575, 30, 30, 1},
     {kBeep, kErrorBox, kSavedBox},
     "Quirkwall 4_0 ini file\r\nbig\r\n 5000 \r\n 9575 \r\n 30 \r\n 30 \r\n 1 \r\n"},
    {"NegativeNumberBeyondSixteenBits",
     "Quirkwall 4_0 ini file\r\nbig\r\n 5000 \r\n 6000 \r\n-32769 \r\n 500 \r\n 0 \r\n",
     Obstacle::None,
     Operation::Load,
     {"big", 5000, 6000, 30, 30, 1},
     {kBeep, kErrorBox, kSavedBox},
     "Quirkwall 4_0 ini file\r\nbig\r\n 5000 \r\n 6000 \r\n 30 \r\n 30 \r\n 1 \r\n"},
    {"HeaderWithOtherTextIsAccepted",
     "Some other program's header\r\nt\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 1 \r\n",
     Obstacle::None,
     Operation::Load,
     {"t", 1, 2, 3, 4, 1},
     {},
     "Some other program's header\r\nt\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 1 \r\n"},
    {"EmptyHeaderIsAccepted",
     "\r\nt\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 1 \r\n",
     Obstacle::None,
     Operation::Load,
     {"t", 1, 2, 3, 4, 1},
     {},
     "\r\nt\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 1 \r\n"},
    {"LinesAfterTheSeventhAreIgnoredAndGoneAfterTheNextSave",
     "Quirkwall 4_0 ini file\r\nt\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 1 \r\nextra line\r\n 99 \r\n",
     Obstacle::None,
     Operation::LoadThenSave,
     {"t", 1, 2, 3, 4, 1},
     {kSavedBox},
     "Quirkwall 4_0 ini file\r\nt\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 1 \r\n"},
    {"SoundSwitchFiveIsKeptAndWrittenBack",
     "Quirkwall 4_0 ini file\r\nt\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n",
     Obstacle::None,
     Operation::LoadThenSave,
     {"t", 1, 2, 3, 4, 5},
     {kSavedBox},
     "Quirkwall 4_0 ini file\r\nt\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 5 \r\n"},
    {"NegativeLeftEdgeRoundTrips",
     "Quirkwall 4_0 ini file\r\nt\r\n 6645 \r\n 9575 \r\n-60 \r\n 30 \r\n 1 \r\n",
     Obstacle::None,
     Operation::LoadThenSave,
     {"t", 6645, 9575, -60, 30, 1},
     {kSavedBox},
     "Quirkwall 4_0 ini file\r\nt\r\n 6645 \r\n 9575 \r\n-60 \r\n 30 \r\n 1 \r\n"},
    {"FailedSaveAfterFailedReadBeepsTwiceWithOnlyTheErrorMessage",
     std::nullopt,
     Obstacle::DirectoryInPlace,
     Operation::Load,
     kDefaults,
     {kBeep, kErrorBox, kBeep},
     std::nullopt},
    {"FileThatCannotBeWrittenBeepsOnceAndStaysWhole",
     "Quirkwall 4_0 ini file\r\nold text\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 1 \r\n",
     Obstacle::FileSizeLimit,
     Operation::Save,
     kDefaults,
     {kBeep},
     "Quirkwall 4_0 ini file\r\nold text\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 1 \r\n"},
};

class SettingsFileTest : public ::testing::TestWithParam<Case> {
  protected:
    // A failed assertion here keeps the test body from running. The fields get their defaults
    // before the load, so a row can tell a value that was read from one that was left alone.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QString::fromLatin1(kSettingsFileName));
        SetFields(state_, kDefaults);
    }

    // Hidden entries are included so that a temporary file with a leading dot is noticed too.
    QStringList Entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir dir_;
    QString path_;
    ProgramState state_;
    test::AlertsRecorder alerts_;
};

TEST_P(SettingsFileTest, FileStateAndMessages) {
    const Case& c = GetParam();
    if (c.fileBefore) {
        ASSERT_TRUE(WriteBytes(path_, *c.fileBefore));
    }
    // Only for rows without a fileBefore, since both would claim the same name.
    if (c.obstacle == Obstacle::DirectoryInPlace) {
        ASSERT_TRUE(QDir(dir_.path()).mkdir(path_));
    }

    rlimit saved{};
    void (*previousHandler)(int) = SIG_DFL;
    if (c.obstacle == Obstacle::FileSizeLimit) {
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        // Eight bytes are less than the header line alone, so no complete settings file fits. Only
        // the soft limit is lowered; the hard limit stays, which lets the process raise it again
        // afterwards.
        small.rlim_cur = 8;
        // A write past the limit then fails with an error instead of ending the process.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }

    if (c.operation != Operation::Save) LoadSettings(state_, alerts_, path_);
    if (c.operation != Operation::Load) {
        // Drops what the load recorded, so that the comparison below sees the save only.
        alerts_.calls.clear();
        SaveSettings(state_, alerts_, path_);
    }

    // The limit holds for the whole process, so it is lifted before the checks, whose report may
    // itself go to a file. The signal handler comes back second: with the limit still in force,
    // the default action would end the process.
    if (c.obstacle == Obstacle::FileSizeLimit) {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }

    EXPECT_EQ(FieldsOf(state_), c.fieldsAfter);
    EXPECT_EQ(alerts_.calls, c.calls);
    EXPECT_EQ(ReadBytes(path_), c.fileAfter);
    EXPECT_EQ(Entries(), QStringList{kSettingsFileName}) << "a temporary file was left behind";
}

// The row names become part of the test names, so they must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsFileTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A FIFO under the file's name: the start-up neither waits for a writer nor replaces the node;
// it reports the file as unreadable and the save as failed, as for a folder in its place.
TEST(SettingsFileSpecial, FifoInPlaceOfTheFileDoesNotHoldTheStartUp) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(kSettingsFileName));
    const QByteArray fifo = QFile::encodeName(path);
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);

    ProgramState state;
    SetFields(state, kDefaults);
    test::AlertsRecorder alerts;
    // The load runs on its own thread so that this one can give up waiting. It holds state and
    // alerts by reference, so neither may be touched here until load.wait() has returned.
    auto load = std::async(std::launch::async, [&] { LoadSettings(state, alerts, path); });
    const bool finished = load.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!finished) {
        // Lets a reader that blocked in open() go, so that the test can end.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        // The non-blocking open succeeds only if a reader has the FIFO open or is waiting in
        // open(); closing then gives that reader the end of the file. Without a reader it fails at
        // once and there is nothing to close.
        if (writer >= 0) ::close(writer);
    }
    load.wait();

    EXPECT_TRUE(finished) << "the start-up waited for a writer on the FIFO";
    EXPECT_EQ(alerts.calls, (Calls{kBeep, kErrorBox, kBeep}));
    EXPECT_EQ(FieldsOf(state), kDefaults);
    struct stat info {};
    // lstat looks at the node itself, so a symbolic link put in its place would not pass for the
    // FIFO.
    ASSERT_EQ(::lstat(fifo.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO was replaced";
    // Qt lists a FIFO only with QDir::System, which Entries() above does not ask for.
    EXPECT_EQ(QDir(dir.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{kSettingsFileName});
}

// Runs `body` in a child process under an ordinary user's id, where the folder's permissions
// apply (the tests run as root, who passes them). The child's exit status is returned.
template <typename Body>
int RunAsOrdinaryUser(Body body) {
    // The child works on a copy of the memory: files it writes are seen by the parent, changes to
    // variables are not.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(100);
        // The child must end here. If it returned into the test, its copy of the QTemporaryDir
        // would delete the folder under the parent.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 101 stands for a child ended by a signal, apart from 100 for a failed change of ids and from
    // the 0 or 1 of the body used below.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

TEST(SettingsFileFolder, FolderWithoutRoomForATemporaryFileIsWrittenInPlace) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(kSettingsFileName));
    ASSERT_TRUE(
        WriteBytes(path, "Quirkwall 4_0 ini file\r\nold\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n 1 \r\n"));
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray file = QFile::encodeName(path);
    // The file may be written by anyone; the folder takes no new entries.
    ASSERT_EQ(chmod(file.constData(), 0666), 0);
    // 0555 still lets other users enter the folder, which the 0700 of a QTemporaryDir would not.
    ASSERT_EQ(chmod(folder.constData(), 0555), 0);

    ProgramState state;
    SetFields(state, {"new text", 10, 20, -30, 40, 0});
    // The recorder is compared inside the lambda, since only the exit status comes back from a
    // child process.
    auto save = [&] {
        test::AlertsRecorder alerts;
        SaveSettings(state, alerts, path);
        return alerts.calls == Calls{kSavedBox} ? 0 : 1;
    };
    const int result = geteuid() == 0 ? RunAsOrdinaryUser(save) : save();
    // Without write permission on the folder, an ordinary user could not remove the file when the
    // QTemporaryDir cleans up.
    chmod(folder.constData(), 0700);

    EXPECT_EQ(result, 0) << "the save was not confirmed";
    EXPECT_EQ(ReadBytes(path),
              "Quirkwall 4_0 ini file\r\nnew text\r\n 10 \r\n 20 \r\n-30 \r\n 40 \r\n 0 \r\n");
}

}  // namespace
}  // namespace qw
