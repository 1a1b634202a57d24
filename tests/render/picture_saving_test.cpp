/*
 * Saves a drawn and solved maze through SaveMazePicture into a real temporary folder, then reads
 * back what is on disk. A scripted chooser stands in for the user, and a recorder keeps the beeps
 * and messages. Each test queues its answers before saving, because every question to the chooser
 * takes one from the front. Besides the picture itself, the tests look at the folder's whole
 * listing, so that a leftover temporary file or a harmed older file is noticed. The failure cases
 * use real system limits: missing folders, a file size limit, a full disk, special nodes and
 * permission bits.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <deque>
#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "tests/support/child_process.h"

#include "engine/maze_solve.h"
#include "render/canvas_surface.h"
#include "render/maze_drawing.h"
#include "render/picture_saving.h"
#include "render/solution_overlay.h"
#include "tests/render/render_support.h"
#include "tests/support/small_disk.h"

namespace qw::test {
namespace {

// Answers the dialog from a queue (nullopt = cancel) and keeps what it was shown.
class ScriptedChooser : public FileChooser {
  public:
    // The arguments of one call to Choose, kept so that a test can check what the user would have
    // been offered.
    struct Shown {
        std::string filter;
        int filterIndex;
        std::string initialName;
    };
    // Must hold an answer for every question to come: Choose takes the front without checking for
    // an empty queue.
    std::deque<std::optional<std::string>> answers;
    std::vector<Shown> shown;
    std::optional<std::string> Choose(const std::string& filter, int filterIndex,
                                      const std::string& initialName) override {
        shown.push_back({filter, filterIndex, initialName});
        // Copied out before pop_front destroys the element.
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// A file that cannot be opened and an empty one both give an empty array, so a test that compares
// two reads should first make sure that one of them has content.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening for writing alone also truncates, so an existing file loses its old content.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every test starts with a maze that is built, drawn and solved, with the solution drawn over it,
// and with an empty folder. The dialog and the recorder live through the whole test, so remembered
// names and recorded alerts carry over from one save to the next.
class SaveMazePictureTest : public testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without a
        // folder or a solved maze.
        ASSERT_TRUE(dir.isValid());
        s = BuiltMaze(12, 14, 6);
        NullEffects fx;
        DrawMaze(s, fx, canvas);
        ASSERT_TRUE(SolveMaze(s, fx));
        DrawSolution(s, canvas);
    }
    std::string Path(const QString& name) const { return dir.filePath(name).toStdString(); }
    // Names in the folder, sorted.
    QStringList Entries() const {
        // Hidden brings in names that start with a dot and System brings in FIFOs and device
        // nodes; without them a leftover temporary file or a special node could go unseen.
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDir::Name);
    }

    QTemporaryDir dir;
    ProgramState s;
    CanvasSurface canvas;
    ScriptedChooser chooser;
    // Built from the chooser, which therefore has to be declared above it: members are constructed
    // in the order of their declaration.
    CommonDialog dialog{chooser};
    AlertsRecorder alerts;
};

TEST_F(SaveMazePictureTest, WritesABitmapThatDecodesToTheCanvasImage) {
    const std::string name = Path("maze.bmp");
    chooser.answers = {name};
    SaveMazePicture(s, dialog, canvas, alerts);

    EXPECT_TRUE(alerts.calls.empty());
    const QByteArray bytes = ReadAll(QString::fromStdString(name));
    ASSERT_GE(bytes.size(), 2);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    QImage saved;
    // Naming the format makes Qt decode the bytes as a bitmap.
    ASSERT_TRUE(saved.loadFromData(bytes, "BMP"));
    ASSERT_EQ(saved.size(), canvas.image().size());
    // QImage equality also compares the pixel format, and the decoder picks one of its own, so the
    // saved picture is converted first.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), canvas.image());
    EXPECT_EQ(Entries(), QStringList{"maze.bmp"});  // no temporary left behind
}

// On a screen of two device pixels to the logical one the canvas holds twice the pixels each
// way; the file is still the picture of the canvas's logical size, the one a screen of ratio 1
// saves for the same maze.
TEST_F(SaveMazePictureTest, AtRatioTwoWritesThePictureOfTheLogicalSize) {
    CanvasSurface dense(kStandardLogicalDpi, 2.0);
    NullEffects fx;
    // The state was already solved in SetUp, so drawing the maze and then the solution repeats the
    // same picture on the denser canvas.
    DrawMaze(s, fx, dense);
    DrawSolution(s, dense);
    // Shows that the canvas really holds twice the pixels each way; otherwise the size check on
    // the saved file would prove nothing.
    ASSERT_EQ(dense.image().size(), canvas.image().size() * 2);

    const std::string name = Path("dense.bmp");
    chooser.answers = {name};
    SaveMazePicture(s, dialog, dense, alerts);
    EXPECT_TRUE(alerts.calls.empty());
    QImage saved;
    ASSERT_TRUE(saved.load(QString::fromStdString(name), "BMP"));
    EXPECT_EQ(saved.size(), canvas.image().size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), canvas.image());
}

TEST_F(SaveMazePictureTest, OffersTheTwoChoicesAndThePreviousName) {
    const std::string first = Path("first.bmp");
    // One answer for each of the three saves: a name, a cancel, another name.
    chooser.answers = {first, std::nullopt, Path("second.bmp")};
    SaveMazePicture(s, dialog, canvas, alerts);
    SaveMazePicture(s, dialog, canvas, alerts);  // cancelled
    SaveMazePicture(s, dialog, canvas, alerts);

    // The cancelled save counts as well, since the dialog was shown for it.
    ASSERT_EQ(chooser.shown.size(), 3u);
    for (const auto& shown : chooser.shown) {
        EXPECT_EQ(shown.filter, "Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*");
        EXPECT_EQ(shown.filterIndex, 1);
    }
    EXPECT_EQ(chooser.shown[0].initialName, "");
    EXPECT_EQ(chooser.shown[1].initialName, first);
    // A cancel keeps the name chosen before.
    EXPECT_EQ(chooser.shown[2].initialName, first);
    EXPECT_EQ(dialog.FileName, Path("second.bmp"));
    // The action left on the dialog is the open one, even though the name was chosen for saving.
    EXPECT_EQ(dialog.Action(), CommonDialog::kActionOpen);
    EXPECT_TRUE(alerts.calls.empty());
}

TEST_F(SaveMazePictureTest, TheNameIsUsedExactlyAsTyped) {
    chooser.answers = {Path("maze")};
    SaveMazePicture(s, dialog, canvas, alerts);
    EXPECT_EQ(Entries(), QStringList{"maze"});
    QImage saved;
    // The name has no extension to tell the format by, so it is given here.
    EXPECT_TRUE(saved.load(QString::fromStdString(Path("maze")), "BMP"));
    EXPECT_TRUE(alerts.calls.empty());
}

TEST_F(SaveMazePictureTest, ACancelWritesNothingAndShowsNothing) {
    const QString name = dir.filePath("kept.bmp");
    chooser.answers = {name.toStdString(), std::nullopt};
    SaveMazePicture(s, dialog, canvas, alerts);
    const QByteArray first = ReadAll(name);
    // If the first save had written nothing, both reads would be empty and the comparison further
    // down would pass for no reason.
    ASSERT_FALSE(first.isEmpty());

    // The canvas changes, then the user cancels: the file keeps the first picture.
    canvas.Clear();
    // The canvas is blank by now, so a save that went ahead in spite of the cancel would change
    // the bytes of the file.
    SaveMazePicture(s, dialog, canvas, alerts);
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_EQ(ReadAll(name), first);
    EXPECT_EQ(Entries(), QStringList{"kept.bmp"});
    EXPECT_TRUE(alerts.calls.empty());
}

TEST_F(SaveMazePictureTest, ReplacesAnExistingFileWithoutAsking) {
    const QString name = dir.filePath("old.bmp");
    // The old content is no bitmap, so the load below can succeed only if the file was replaced.
    // With a single answer queued, a second question would find the queue empty.
    ASSERT_TRUE(WriteAll(name, "an older picture"));
    chooser.answers = {name.toStdString()};
    SaveMazePicture(s, dialog, canvas, alerts);
    QImage saved;
    ASSERT_TRUE(saved.load(name, "BMP"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), canvas.image());
    EXPECT_TRUE(alerts.calls.empty());
}

TEST_F(SaveMazePictureTest, AFileThatCannotBeCreatedIsReported) {
    // Hold for root too: a missing folder, a folder that is a regular file, a folder name.
    ASSERT_TRUE(WriteAll(dir.filePath("plain-file"), "x"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("a-folder"));
    // The first path has no parent folder and the second has a regular file in its place, so
    // neither can be opened by any user.
    const std::vector<std::string> names = {Path("missing/maze.bmp"), Path("plain-file/maze.bmp")};
    for (const std::string& name : names) {
        // The recorder adds to its list, so the alerts of the previous name have to go before the
        // count of two can hold.
        alerts.calls.clear();
        chooser.answers = {name};
        SaveMazePicture(s, dialog, canvas, alerts);
        ASSERT_EQ(alerts.calls.size(), 2u) << name;
        EXPECT_EQ(alerts.calls[0], "beep");
        // The path on a line of its own, then the reason.
        const std::string start =
            "message Error: The maze picture could not be saved as\n" + name + "\n";
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(alerts.calls[1].rfind(start, 0), 0u) << alerts.calls[1];
        EXPECT_GT(alerts.calls[1].size(), start.size()) << "no reason given";
    }
    // The listing also shows that the save did not create the missing folder to make its path
    // work.
    EXPECT_EQ(Entries(), (QStringList{"a-folder", "plain-file"}));
    EXPECT_EQ(ReadAll(dir.filePath("plain-file")), QByteArray("x"));
}

// Limits the size of files this process may write (root included) while it lives.
class FileSizeLimit {
  public:
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
    // the soft one again without privileges. The limit holds for the whole process, so an instance
    // should live no longer than the save it is meant for.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error that the code under test can report. This has to come
        // before the limit takes effect.
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        // The limit goes back first, so that no write can meet the lowered limit with the signal's
        // former handling restored.
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }
    bool ok() const { return ok_; }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(SaveMazePictureTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const QString name = dir.filePath("precious.bmp");
    const QByteArray old = "the picture saved yesterday";
    ASSERT_TRUE(WriteAll(name, old));
    chooser.answers = {name.toStdString()};
    {
        // The bitmap is far larger than this: the write stops part way through.
        FileSizeLimit limit(4096);
        // If this fails, the return from the test still runs the destructor, and the limits are
        // put back.
        ASSERT_TRUE(limit.ok());
        SaveMazePicture(s, dialog, canvas, alerts);
    }
    ASSERT_EQ(alerts.calls.size(), 2u);
    EXPECT_EQ(alerts.calls[0], "beep");
    EXPECT_NE(alerts.calls[1].find(name.toStdString()), std::string::npos);
    // The reason is the file system's, not a placeholder.
    EXPECT_EQ(alerts.calls[1].find("Unknown error"), std::string::npos) << alerts.calls[1];
    // The old bytes must survive in full, which a save that truncated the file before writing
    // could not manage.
    EXPECT_EQ(ReadAll(name), old);
    EXPECT_EQ(Entries(), QStringList{"precious.bmp"});
}

TEST_F(SaveMazePictureTest, OnAFullDiskTheOldFileStaysWholeAndTheReasonIsTheSystems) {
    // A local of the test body, so it is destroyed before the fixture's folder that contains it.
    test::SmallDisk disk(dir.filePath("disk"));
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const QString name = disk.Path("precious.bmp");
    const QByteArray old = "the picture saved yesterday";
    // The old file goes in first, while the disk still has room for it.
    ASSERT_TRUE(WriteAll(name, old));
    // Room for a few pages of the bitmap, not for all of it.
    ASSERT_TRUE(disk.Fill(8 * 1024));
    chooser.answers = {name.toStdString()};
    SaveMazePicture(s, dialog, canvas, alerts);
    ASSERT_EQ(alerts.calls.size(), 2u);
    EXPECT_EQ(alerts.calls[0], "beep");
    // The path, a line break and the system's text must follow each other directly, so a general
    // message in place of the real reason would fail here.
    EXPECT_NE(alerts.calls[1].find(name.toStdString() + "\nNo space left on device"),
              std::string::npos)
        << alerts.calls[1];
    EXPECT_EQ(ReadAll(name), old);
    // The listing is taken inside the disk, because Entries shows only the top folder and would
    // miss a temporary file left here.
    EXPECT_EQ(QDir(dir.filePath("disk"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{test::SmallDisk::kFiller, "precious.bmp"}));
}

// What Save As finds under the chosen name when it is not a regular file, and what it must
// leave there.
struct NotAFile {
    const char* what;
    // Creates the node at the path and returns false when the system refuses, which the test
    // reports as a failure of its own setup.
    std::function<bool(const QString& path)> make;
    // Judges the result of stat, which follows links: for a link it sees the node the link points
    // to.
    std::function<bool(const struct stat& info)> stillThere;
};

// Shares one check among the special nodes: make the node, save over it, then compare the alerts
// and look at the node again.
class SaveOverNotAFileTest : public SaveMazePictureTest {
  protected:
    // Saves over `c` made at `path`: refused with the message, the node as it was.
    void ExpectRefusedAndLeftAlone(const NotAFile& c, const QString& path) {
        SCOPED_TRACE(c.what);
        // An ASSERT in a helper leaves only the helper, so a loop over several cases still goes on
        // to the next one.
        ASSERT_TRUE(c.make(path)) << "could not make " << c.what;
        alerts.calls.clear();
        chooser.answers = {path.toStdString()};
        SaveMazePicture(s, dialog, canvas, alerts);
        // The whole list is compared, so an extra alert or a different reason fails as well.
        const std::vector<std::string> told = {
            "beep", "message Error: The maze picture could not be saved as\n" + path.toStdString() +
                        "\nIt is not a regular file, so it was not replaced."};
        EXPECT_EQ(alerts.calls, told);
        struct stat info {};
        // A link replaced by a regular file would show here as that file, no longer as the FIFO it
        // led to.
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_TRUE(c.stillThere(info));
    }
};

TEST_F(SaveOverNotAFileTest, AFifoALinkToOneAndAFolderAreRefusedAndLeftAlone) {
    // Opening a FIFO for writing normally waits for a reader, so a save that opened the node
    // before looking at its type could hang here instead of failing.
    const NotAFile cases[] = {
        {"a FIFO", [](const QString& p) { return mkfifo(QFile::encodeName(p), 0600) == 0; },
         [](const struct stat& i) { return S_ISFIFO(i.st_mode); }},
        // A link to a FIFO of the test's own: a link to a system device would put that device
        // at risk whenever the code under test does replace the node.
        {"a link to a FIFO",
         [](const QString& p) {
             // The FIFO gets a name of its own beside the link, which is why the final listing
             // holds four names for three cases.
             return mkfifo(QFile::encodeName(p + "-fifo"), 0600) == 0 &&
                    QFile::link(p + "-fifo", p);
         },
         [](const struct stat& i) { return S_ISFIFO(i.st_mode); }},
        {"a folder", [](const QString& p) { return QDir().mkdir(p); },
         [](const struct stat& i) { return S_ISDIR(i.st_mode); }},
    };
    int n = 0;
    // Each case has its own node name and nothing is removed in between, so one listing at the end
    // covers them all.
    for (const NotAFile& c : cases)
        ExpectRefusedAndLeftAlone(c, dir.filePath(QString("node%1").arg(++n)));
    // No temporary file left behind either.
    EXPECT_EQ(Entries(), (QStringList{"node1", "node2", "node2-fifo", "node3"}));
}

TEST_F(SaveOverNotAFileTest, ACharacterDeviceIsRefusedAndLeftAlone) {
    if (geteuid() != 0) GTEST_SKIP() << "making a device node needs root";
    ExpectRefusedAndLeftAlone(
        {"a character device",
         [](const QString& p) {
             // The device numbers are checked again afterwards along with the type, so a different
             // character device in its place would not pass.
             return mknod(QFile::encodeName(p), S_IFCHR | 0600, makedev(1, 3)) == 0;
         },
         [](const struct stat& i) { return S_ISCHR(i.st_mode) && i.st_rdev == makedev(1, 3); }},
        dir.filePath("device"));
    EXPECT_EQ(Entries(), QStringList{"device"});
}

TEST_F(SaveMazePictureTest, AReplacedFileKeepsItsPermissionBits) {
    const QString name = dir.filePath("shared.bmp");
    ASSERT_TRUE(WriteAll(name, "an older picture"));
    const QByteArray encoded = QFile::encodeName(name);
    // Set with chmod because the umask does not alter it. The value differs from what a new file
    // usually gets, such as 0666 less a umask of 022, which is 0644, so bits that were not carried
    // over show up.
    ASSERT_EQ(chmod(encoded.constData(), 0640), 0);
    chooser.answers = {name.toStdString()};
    SaveMazePicture(s, dialog, canvas, alerts);
    EXPECT_TRUE(alerts.calls.empty());
    struct stat info {};
    ASSERT_EQ(::stat(encoded.constData(), &info), 0);
    // The mask drops the file type and keeps the permission bits: 0100640 becomes 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    QImage saved;
    ASSERT_TRUE(saved.load(name, "BMP"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), canvas.image());
}

TEST_F(SaveMazePictureTest, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    const QString name = dir.filePath("kept.bmp");
    ASSERT_TRUE(WriteAll(name, "an older picture"));
    // Writable for everyone, because the child may run as a user who does not own the file.
    ASSERT_EQ(chmod(QFile::encodeName(name).constData(), 0666), 0);
    // Without write permission on the folder no name can be added or renamed in it, so a temporary
    // file beside the picture is ruled out. The read and execute bits still let another user reach
    // the file.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    chooser.answers = {name.toStdString()};
    // Root is not held back by permission bits, so the save runs without privileges. The verdict
    // comes back as the exit code: 0 for a quiet save, 3 for a folder that still takes files, 4
    // for a reported failure.
    const ChildEnd end = RunInChild({.unprivileged = true}, [&] {
        if (access(QFile::encodeName(dir.path()).constData(), W_OK) == 0) return 3;
        SaveMazePicture(s, dialog, canvas, alerts);
        return alerts.calls.empty() ? 0 : 4;
    });
    // Restored before the first ASSERT, since a failed one returns at once and the temporary
    // folder could then not be emptied.
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ASSERT_TRUE(end.exited) << "signal " << end.signal;
    // Kept apart from the check below, so that a setup that did not take hold is not mistaken for
    // a failed save.
    ASSERT_NE(end.code, 3) << "the folder still takes new files";
    EXPECT_EQ(end.code, 0) << "the save was reported as failed";
    QImage saved;
    ASSERT_TRUE(saved.load(name, "BMP"));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), canvas.image());
    EXPECT_EQ(Entries(), QStringList{"kept.bmp"});
}

TEST(ParseFilter, SplitsDescriptionsAndPatterns) {
    const auto choices = ParseFilter(kBitmapFilter);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].description, "Bitmaps (*.bmp)");
    EXPECT_EQ(choices[0].patterns, std::vector<std::string>{"*.bmp"});
    EXPECT_EQ(choices[1].description, "All Files (*.*)");
    EXPECT_EQ(choices[1].patterns, std::vector<std::string>{"*.*"});
    // Bars separate descriptions from patterns in pairs, and semicolons separate patterns within
    // one part: this text gives one choice with two patterns.
    const auto several = ParseFilter("Pictures|*.bmp;*.png");
    ASSERT_EQ(several.size(), 1u);
    EXPECT_EQ(several[0].patterns, (std::vector<std::string>{"*.bmp", "*.png"}));
    EXPECT_TRUE(ParseFilter("").empty());
}

}  // namespace
}  // namespace qw::test
