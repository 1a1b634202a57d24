// The settings file and the exit-time file saved onto a disk that is full.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "engine/maze_grid.h"
#include "settings/exit_time_file.h"
#include "settings/settings_file.h"
#include "tests/support/alerts_recorder.h"
#include "tests/support/small_disk.h"

namespace qw {
namespace {

// Each test gets a small disk of its own, mounted at "disk" inside a temporary directory. Old
// files go on first, then the disk is filled, then the saves run against it.
class SettingsOnAFullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        disk_ = std::make_unique<test::SmallDisk>(dir_.filePath("disk"));
        // Where the disk cannot be mounted the test is skipped with the reason, not failed; a skip
        // in SetUp also keeps the test body from running.
        if (!disk_->mounted()) GTEST_SKIP() << disk_->why();
    }
    void Write(const QString& path, const std::string& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
                  static_cast<qint64>(bytes.size()));
    }
    std::string Read(const QString& path) {
        QFile file(path);
        // A file that is gone or cannot be opened gives a text unlike any saved content, so it
        // cannot pass for an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<unreadable>";
    }
    // Hidden entries are listed too, so a leftover whose name starts with a dot still shows up.
    QStringList Entries() const {
        return QDir(dir_.filePath("disk"))
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Declared before disk_, so it is destroyed after it: the disk object goes first, then the
    // directory holding its mount point.
    QTemporaryDir dir_;
    std::unique_ptr<test::SmallDisk> disk_;
};

TEST_F(SettingsOnAFullDisk, NeitherFileIsReplacedByAPartOfTheNewOne) {
    const QString settings = disk_->Path(kSettingsFileName);
    const QString exitTime = disk_->Path(kExitTimeFileName);
    const std::string oldSettings =
        std::string(kSettingsFileHeader) +
        "\r\nlast week's text\r\n 6645 \r\n 9575 \r\n 30 \r\n 30 \r\n 1 \r\n";
    const std::string oldExitTime =
        std::string(kExitTimeFileHeader) + "\r\nlast week's text\r\n 1 \r\n 2 \r\n 3 \r\n 4 \r\n";
    Write(settings, oldSettings);
    Write(exitTime, oldExitTime);
    // Filled only now, since the old files need room to be written whole.
    ASSERT_TRUE(disk_->Fill());

    ProgramState s;
    s.settingsText = std::string(3000, 'x');  // a new file of a page or more
    s.windowPlace = {7000, 9000, 40, 50};
    test::AlertsRecorder alerts;
    SaveSettings(s, alerts, settings);
    // The whole list is compared, so a second beep or any other recorded alert fails too.
    EXPECT_EQ(alerts.calls, std::vector<std::string>{"beep"}) << "a failed save is not saved";
    EXPECT_EQ(Read(settings), oldSettings);

    std::string text = s.settingsText;
    RewriteExitTimeFile(exitTime, text, s.windowPlace);
    EXPECT_EQ(Read(exitTime), oldExitTime);

    // The filler still occupies the disk, so it belongs in the list. Sorting matches the name
    // order of Entries, as lists compare position by position.
    QStringList expected{kSettingsFileName, kExitTimeFileName, test::SmallDisk::kFiller};
    expected.sort();
    EXPECT_EQ(Entries(), expected) << "a temporary file was left behind";
}

}  // namespace
}  // namespace qw
