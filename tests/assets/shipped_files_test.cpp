// Where shipped files are found: the working directory first, then the data folder of the
// running program (the build tree's here, an install's when the program is installed).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "assets/shipped_files.h"

namespace {

QStringList ShippedNames() { return QString(QW_SHIPPED_NAMES).split('|', Qt::SkipEmptyParts); }
QStringList ShippedSources() { return QString(QW_SHIPPED_SOURCES).split('|', Qt::SkipEmptyParts); }

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the test in a working directory of its own, empty unless the test puts files there.
class ShippedFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    QTemporaryDir folder_;
    QString previous_;
};

TEST_F(ShippedFiles, EveryShippedFileIsFoundFromAnEmptyFolderAsCommitted) {
    const QStringList names = ShippedNames();
    const QStringList sources = ShippedSources();
    ASSERT_EQ(names.size(), sources.size());
    for (const char* logo : {"qwlogo1.bmp", "qwlogo2.bmp", "vxlogo3.bmp", "vxlogo4.bmp"})
        EXPECT_TRUE(names.contains(logo)) << logo << " is not shipped";
    for (int i = 0; i < names.size(); ++i) {
        const QString found = qw::FindShippedFile(names[i]);
        EXPECT_NE(found, names[i]) << names[i].toStdString() << " not found";
        EXPECT_TRUE(QFileInfo(found).isAbsolute()) << found.toStdString();
        const QByteArray committed = Contents(QDir(QW_COMMITTED_ASSETS_DIR).filePath(sources[i]));
        ASSERT_FALSE(committed.isEmpty()) << sources[i].toStdString();
        EXPECT_EQ(Contents(found), committed)
            << found.toStdString() << " differs from " << sources[i].toStdString();
    }
}

TEST_F(ShippedFiles, AFileInTheWorkingDirectoryComesFirst) {
    QFile own(QDir(folder_.path()).filePath("qwlogo1.bmp"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("the user's own");
    own.close();
    EXPECT_EQ(qw::FindShippedFile("qwlogo1.bmp"), QString("qwlogo1.bmp"));
    // The others still come from the program's data folder.
    EXPECT_TRUE(QFileInfo(qw::FindShippedFile("qwlogo2.bmp")).isAbsolute());
}

TEST_F(ShippedFiles, AFolderOfThatNameInTheWorkingDirectoryIsPassedOver) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir("vxlogo3.bmp"));
    EXPECT_TRUE(QFileInfo(qw::FindShippedFile("vxlogo3.bmp")).isFile());
    EXPECT_NE(qw::FindShippedFile("vxlogo3.bmp"), QString("vxlogo3.bmp"));
}

TEST_F(ShippedFiles, NamesThatShipNowhereOrCarryAFolderComeBackUnchanged) {
    for (const char* name :
         {"no such file.wav", "", "logos/qwlogo1.bmp", "../qwlogo1.bmp", "/etc/qwlogo1.bmp"})
        EXPECT_EQ(qw::FindShippedFile(name), QString(name)) << name;
}

TEST_F(ShippedFiles, TheWorkingDirectoryIsSearchedBeforeTheDataFolder) {
    const QStringList folders = qw::ShippedFileFolders();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_EQ(folders[0], QString("."));
    EXPECT_EQ(QDir(folders[1]).canonicalPath(), QDir(QW_BUILD_DATA_DIR).canonicalPath());
}

// A copy of the program placed as an install places it, under a prefix that is not the one
// it was configured for, finds its files in <prefix>/share/quirkwall, and a file of the
// working directory still wins there.
TEST_F(ShippedFiles, AnInstalledProgramFindsItsDataBesideItsFolder) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QDir top(prefix.path());
    ASSERT_TRUE(top.mkpath("bin"));
    ASSERT_TRUE(top.mkpath("share/quirkwall"));
    const QString probe = top.filePath("bin/shipped_file_probe");
    ASSERT_TRUE(QFile::copy(QW_SHIPPED_FILE_PROBE, probe));
    ASSERT_TRUE(QFile::copy(QDir(QW_COMMITTED_ASSETS_DIR).filePath(ShippedSources().value(0)),
                            top.filePath("share/quirkwall/" + ShippedNames().value(0))));
    QFile own(QDir(folder_.path()).filePath("mine.wav"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();

    QProcess run;
    run.setWorkingDirectory(folder_.path());
    run.start(probe, {ShippedNames().value(0), "mine.wav", "absent.hlp"});
    ASSERT_TRUE(run.waitForFinished(30000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const QStringList lines = QString::fromLocal8Bit(run.readAllStandardOutput()).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(
        QFileInfo(lines[0]).canonicalFilePath(),
        QFileInfo(top.filePath("share/quirkwall/" + ShippedNames().value(0))).canonicalFilePath());
    EXPECT_EQ(lines[1], QString("mine.wav"));
    EXPECT_EQ(lines[2], QString("absent.hlp"));
}

}  // namespace
