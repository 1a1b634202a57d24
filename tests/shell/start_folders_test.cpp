// Where a start from the menu keeps its files and where its Save As starts: folders taken from
// the user's environment, in a home folder of the test's own.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "shell/qt_file_chooser.h"
#include "shell/start_options.h"

namespace qw::test {
namespace {

// Sets an environment variable for the test's lifetime, or unsets it for an empty value.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

class StartFoldersTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }
    QString Home(const QString& path = {}) const {
        return path.isEmpty() ? home_.path() : QDir(home_.path()).filePath(path);
    }
    void MakeFolder(const QString& path) const { ASSERT_TRUE(QDir().mkpath(Home(path))); }
    void WriteUserDirs(const QByteArray& line) const {
        MakeFolder(".config");
        QFile dirs(Home(".config/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        ASSERT_EQ(dirs.write(line), line.size());
    }

    QTemporaryDir home_;
    ScopedVariable homeVariable_{"HOME", home_.path().toLocal8Bit()};
    ScopedVariable config_{"XDG_CONFIG_HOME", {}};
    ScopedVariable data_{"XDG_DATA_HOME", {}};
};

TEST_F(StartFoldersTest, OwnFolderIsUnderTheConfigurationDirectoryNotTheDataDirectory) {
    EXPECT_EQ(DataFolder(), Home(".config/quirkwall"));
    // An install into ~/.local writes into the data directory; the own folder stays apart.
    ScopedVariable data("XDG_DATA_HOME", Home(".local/share").toLocal8Bit());
    ScopedVariable config("XDG_CONFIG_HOME", Home("settings").toLocal8Bit());
    EXPECT_EQ(DataFolder(), Home("settings/quirkwall"));
}

TEST_F(StartFoldersTest, PicturesFolderIsTheDesktopsPicturesFolderWhenItExistsElseHome) {
    // No pictures folder at all: the home folder.
    EXPECT_EQ(PicturesFolder(), Home());
    // The usual name, once it is there.
    MakeFolder("Pictures");
    EXPECT_EQ(PicturesFolder(), Home("Pictures"));
    // The name the desktop gives it in its own language wins, once it is there.
    WriteUserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(PicturesFolder(), Home());
    MakeFolder("Bilder");
    EXPECT_EQ(PicturesFolder(), Home("Bilder"));
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

TEST_F(StartFoldersTest, FilesOfTheFormerFolderMoveOnceAndShippedFilesStay) {
    EXPECT_EQ(FormerDataFolder(), Home(".local/share/quirkwall"));
    MakeFolder(".local/share/quirkwall");
    MakeFolder(".config/quirkwall");
    const QDir former(Home(".local/share/quirkwall"));
    const QDir folder(Home(".config/quirkwall"));
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    };
    write(former.filePath("Quirkwall ini.ini"), "old settings");
    write(former.filePath("qw35.ini"), "old exit-time file");
    write(former.filePath("qwlogo1.bmp"), "shipped");  // an install into ~/.local

    TakeOverFormerFiles(former.path(), folder.path());
    EXPECT_EQ(Contents(folder.filePath("Quirkwall ini.ini")), "old settings");
    EXPECT_EQ(Contents(folder.filePath("qw35.ini")), "old exit-time file");
    EXPECT_FALSE(former.exists("Quirkwall ini.ini"));
    EXPECT_FALSE(former.exists("qw35.ini"));
    EXPECT_EQ(Contents(former.filePath("qwlogo1.bmp")), "shipped");
    EXPECT_FALSE(folder.exists("qwlogo1.bmp"));

    // A file the folder has already is never replaced; the former one stays as it was.
    write(former.filePath("Quirkwall ini.ini"), "older settings");
    TakeOverFormerFiles(former.path(), folder.path());
    EXPECT_EQ(Contents(folder.filePath("Quirkwall ini.ini")), "old settings");
    EXPECT_EQ(Contents(former.filePath("Quirkwall ini.ini")), "older settings");
}

TEST_F(StartFoldersTest, OnlyRegularFilesOfTheFormerFolderMove) {
    MakeFolder(".local/share/quirkwall/qw35.ini");  // a folder of that name
    MakeFolder(".config/quirkwall");
    const QDir former(Home(".local/share/quirkwall"));
    const QDir folder(Home(".config/quirkwall"));
    QFile target(Home("elsewhere.ini"));
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.close();
    ASSERT_TRUE(QFile::link(target.fileName(), former.filePath("Quirkwall ini.ini")));
    TakeOverFormerFiles(former.path(), folder.path());
    EXPECT_TRUE(QFileInfo(former.filePath("qw35.ini")).isDir());
    EXPECT_TRUE(QFileInfo(former.filePath("Quirkwall ini.ini")).isSymLink());
    EXPECT_TRUE(folder.isEmpty());
}

// The folder the file dialog shows when it opens, read while it is open; then cancelled.
QString FolderShown(QtFileChooser& chooser, const std::string& initialName) {
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_FALSE(chooser.Choose("Bitmap (*.bmp)|*.bmp", 1, initialName).has_value());
    return shown;
}

TEST_F(StartFoldersTest, SaveAsStartsInTheOfferedFolderUntilANameWithAFolderIsChosen) {
    MakeFolder("Pictures");
    MakeFolder("work");
    MakeFolder("elsewhere");
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Home("work")));

    QtFileChooser chooser;
    EXPECT_EQ(FolderShown(chooser, ""), Home("work")) << "without a start folder: where it runs";
    chooser.setStartFolder(Home("Pictures"));
    EXPECT_EQ(FolderShown(chooser, ""), Home("Pictures"));
    EXPECT_EQ(FolderShown(chooser, "maze.bmp"), Home("Pictures"));
    EXPECT_EQ(FolderShown(chooser, Home("elsewhere/maze.bmp").toStdString()), Home("elsewhere"));

    ASSERT_TRUE(QDir::setCurrent(previous));
}

}  // namespace
}  // namespace qw::test
