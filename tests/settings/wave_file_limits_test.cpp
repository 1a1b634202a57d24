// The sound files read only as regular files of a sound's size: a wave file whose header is
// good but which runs to many megabytes (sparse), a FIFO and a link to a device in its place are
// refused without waiting; a real sound is read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "settings/wave_file.h"

namespace qw {
namespace {

TEST(WaveFileLimitsTest, OnlyASmallRegularFileIsReadAsASound) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    const std::string sound = EncodeWave16(std::vector<std::int16_t>(4410, 1000), 1, 44100);
    auto write = [&](const char* name, qint64 size) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(sound.data(), static_cast<qint64>(sound.size())),
                  static_cast<qint64>(sound.size()));
        if (size > 0) {
            ASSERT_TRUE(file.resize(size));
        }
    };
    write("click1.wav", 0);
    // Twenty megabytes of silence after a good header: far longer than any sound of the program.
    write("long.wav", 20 * 1024 * 1024);
    ASSERT_EQ(mkfifo(QFile::encodeName(path("fifo.wav")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.wav")));

    const std::optional<WaveSound> read = ReadWaveFile(path("click1.wav").toStdString());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->frames(), 4410u);
    for (const char* name : {"long.wav", "fifo.wav", "zero.wav"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ReadWaveFile(path(name).toStdString()).has_value());
    }
}

}  // namespace
}  // namespace qw
