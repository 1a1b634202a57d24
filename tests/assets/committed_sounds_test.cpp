// The committed sound files are byte for byte what the generator makes now, and each is the
// kind of sound the program expects: a short click, an applause of about three seconds.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "settings/sound.h"
#include "settings/wave_file.h"

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so callers must check
// for emptiness before comparing.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The generator's output has the same sounds/ folder under its root, so a name leads to matching
// paths on both sides.
QString Committed(const char* name) {
    return QDir(QW_COMMITTED_ASSETS_DIR).filePath(QStringLiteral("sounds/") + name);
}

TEST(CommittedSounds, MatchTheGeneratorOutputByteForByte) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess tool;
    tool.start(QW_MAKE_SOUNDS_TOOL, {out.path()});
    ASSERT_TRUE(tool.waitForFinished(60000)) << "the generator did not finish";
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    for (const char* name : {qw::kClickSoundFile, qw::kStartupSoundFile}) {
        const QByteArray fresh = Bytes(QDir(out.path()).filePath(QStringLiteral("sounds/") + name));
        const QByteArray stored = Bytes(Committed(name));
        // Without these two checks, a sound missing from both folders would compare equal, empty
        // against empty.
        ASSERT_FALSE(fresh.isEmpty()) << name << " not written";
        ASSERT_FALSE(stored.isEmpty()) << name << " not committed";
        EXPECT_TRUE(fresh == stored) << name << " is stale: regenerate it";
    }
}

// One sound and the range its length must fall in, with both ends allowed.
struct Expected {
    const char* name;
    double shortest;  // seconds
    double longest;
};

// At 44100 frames per second the click may have 441 to 4410 frames, and the startup sound 123480
// to 141120.
TEST(CommittedSounds, AreSixteenBitMonoOfTheirLength) {
    for (const Expected& e :
         {Expected{qw::kClickSoundFile, 0.01, 0.1}, Expected{qw::kStartupSoundFile, 2.8, 3.2}}) {
        const std::optional<qw::WaveSound> sound =
            qw::ReadWaveFile(Committed(e.name).toStdString());
        // This must stop the test before the checks below look into the optional, which is empty
        // when the file could not be read.
        ASSERT_TRUE(sound) << e.name << " is not a wave file the program plays";
        EXPECT_EQ(sound->encoding, qw::SampleEncoding::Signed16) << e.name;
        EXPECT_EQ(sound->channels, 1) << e.name;
        EXPECT_EQ(sound->framesPerSecond, 44100) << e.name;
        EXPECT_GE(sound->seconds(), e.shortest) << e.name;
        EXPECT_LE(sound->seconds(), e.longest) << e.name;
    }
}

}  // namespace
