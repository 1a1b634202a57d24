#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <deque>

#include "engine/maze_solve.h"
#include "render/canvas_surface.h"
#include "render/maze_drawing.h"
#include "render/picture_saving.h"
#include "render/solution_overlay.h"
#include "tests/render/render_support.h"

namespace qw::test {
namespace {

// Answers the dialog from a queue (nullopt = cancel) and keeps what it was shown.
class ScriptedChooser : public FileChooser {
  public:
    struct Shown {
        std::string filter;
        int filterIndex;
        std::string initialName;
    };
    std::deque<std::optional<std::string>> answers;
    std::vector<Shown> shown;
    std::optional<std::string> Choose(const std::string& filter, int filterIndex,
                                      const std::string& initialName) override {
        shown.push_back({filter, filterIndex, initialName});
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class SaveMazePictureTest : public testing::Test {
  protected:
    void SetUp() override {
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
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir dir;
    ProgramState s;
    CanvasSurface canvas;
    ScriptedChooser chooser;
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
    ASSERT_TRUE(saved.loadFromData(bytes, "BMP"));
    ASSERT_EQ(saved.size(), canvas.image().size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), canvas.image());
    EXPECT_EQ(Entries(), QStringList{"maze.bmp"});  // no temporary left behind
}

TEST_F(SaveMazePictureTest, OffersTheTwoChoicesAndThePreviousName) {
    const std::string first = Path("first.bmp");
    chooser.answers = {first, std::nullopt, Path("second.bmp")};
    SaveMazePicture(s, dialog, canvas, alerts);
    SaveMazePicture(s, dialog, canvas, alerts);  // cancelled
    SaveMazePicture(s, dialog, canvas, alerts);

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
    EXPECT_EQ(dialog.Action(), CommonDialog::kActionOpen);
    EXPECT_TRUE(alerts.calls.empty());
}

TEST_F(SaveMazePictureTest, TheNameIsUsedExactlyAsTyped) {
    chooser.answers = {Path("maze")};
    SaveMazePicture(s, dialog, canvas, alerts);
    EXPECT_EQ(Entries(), QStringList{"maze"});
    QImage saved;
    EXPECT_TRUE(saved.load(QString::fromStdString(Path("maze")), "BMP"));
    EXPECT_TRUE(alerts.calls.empty());
}

TEST_F(SaveMazePictureTest, ACancelWritesNothingAndShowsNothing) {
    const QString name = dir.filePath("kept.bmp");
    chooser.answers = {name.toStdString(), std::nullopt};
    SaveMazePicture(s, dialog, canvas, alerts);
    const QByteArray first = ReadAll(name);
    ASSERT_FALSE(first.isEmpty());

    // The canvas changes, then the user cancels: the file keeps the first picture.
    canvas.Clear();
    SaveMazePicture(s, dialog, canvas, alerts);
    EXPECT_TRUE(dialog.Cancelled());
    EXPECT_EQ(ReadAll(name), first);
    EXPECT_EQ(Entries(), QStringList{"kept.bmp"});
    EXPECT_TRUE(alerts.calls.empty());
}

TEST_F(SaveMazePictureTest, ReplacesAnExistingFileWithoutAsking) {
    const QString name = dir.filePath("old.bmp");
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
    const std::vector<std::string> names = {Path("missing/maze.bmp"), Path("plain-file/maze.bmp"),
                                            Path("a-folder")};
    for (const std::string& name : names) {
        alerts.calls.clear();
        chooser.answers = {name};
        SaveMazePicture(s, dialog, canvas, alerts);
        ASSERT_EQ(alerts.calls.size(), 2u) << name;
        EXPECT_EQ(alerts.calls[0], "beep");
        const std::string start =
            "message Error: The maze picture could not be saved as \"" + name + "\". ";
        EXPECT_EQ(alerts.calls[1].rfind(start, 0), 0u) << alerts.calls[1];
        EXPECT_GT(alerts.calls[1].size(), start.size()) << "no reason given";
    }
    EXPECT_EQ(Entries(), (QStringList{"a-folder", "plain-file"}));
    EXPECT_TRUE(QFileInfo(dir.filePath("a-folder")).isDir());
    EXPECT_EQ(ReadAll(dir.filePath("plain-file")), QByteArray("x"));
}

// Limits the size of files this process may write (root included) while it lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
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
        ASSERT_TRUE(limit.ok());
        SaveMazePicture(s, dialog, canvas, alerts);
    }
    ASSERT_EQ(alerts.calls.size(), 2u);
    EXPECT_EQ(alerts.calls[0], "beep");
    EXPECT_NE(alerts.calls[1].find(name.toStdString()), std::string::npos);
    // The reason is the file system's, not a placeholder.
    EXPECT_EQ(alerts.calls[1].find("Unknown error"), std::string::npos) << alerts.calls[1];
    EXPECT_EQ(ReadAll(name), old);
    EXPECT_EQ(Entries(), QStringList{"precious.bmp"});
}

TEST(ParseFilter, SplitsDescriptionsAndPatterns) {
    const auto choices = ParseFilter(kBitmapFilter);
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0].description, "Bitmaps (*.bmp)");
    EXPECT_EQ(choices[0].patterns, std::vector<std::string>{"*.bmp"});
    EXPECT_EQ(choices[1].description, "All Files (*.*)");
    EXPECT_EQ(choices[1].patterns, std::vector<std::string>{"*.*"});
    const auto several = ParseFilter("Pictures|*.bmp;*.png");
    ASSERT_EQ(several.size(), 1u);
    EXPECT_EQ(several[0].patterns, (std::vector<std::string>{"*.bmp", "*.png"}));
    EXPECT_TRUE(ParseFilter("").empty());
}

}  // namespace
}  // namespace qw::test
