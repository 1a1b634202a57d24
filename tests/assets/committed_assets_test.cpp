// The committed pictures must be exactly what the generator draws now: a change to the drawing
// code without regenerating the files, or a file edited by hand, fails here.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "assets/button_faces.h"

namespace {

// Lists 24 button faces for each density and one icon for each size, as names relative to an
// assets folder. The same list therefore serves both the fresh folder and the committed one.
QStringList AssetFiles() {
    QStringList files;
    for (const int density : qw::kFaceDensities)
        for (int n = 1; n <= 24; ++n) files << qw::ButtonFaceFile(n, density);
    for (const int side : qw::kIconSizes) files << qw::ProgramIconFile(side);
    return files;
}

TEST(CommittedAssets, MatchTheGeneratorOutputPixelForPixel) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess tool;
    tool.start(QW_MAKE_ASSETS_TOOL, {out.path()});
    // A tool that cannot be started also stops the test here, since the wait returns false for it
    // too.
    ASSERT_TRUE(tool.waitForFinished(60000)) << "the generator did not finish";
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QDir committed(QW_COMMITTED_ASSETS_DIR);
    for (const QString& file : AssetFiles()) {
        const QImage fresh(QDir(out.path()).filePath(file));
        const QImage stored(committed.filePath(file));
        // Two null images compare equal, so a file missing on both sides would pass without these
        // checks.
        ASSERT_FALSE(fresh.isNull()) << file.toStdString() << " not written";
        ASSERT_FALSE(stored.isNull()) << file.toStdString() << " not committed";
        // The format is compared on its own because the conversion below would hide a difference
        // in it.
        EXPECT_EQ(stored.format(), fresh.format()) << file.toStdString();
        EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32),
                  fresh.convertToFormat(QImage::Format_RGB32))
            << file.toStdString() << " is stale: regenerate it";
    }
}

TEST(CommittedAssets, GeneratorRefusesAMissingOutputFolderArgument) {
    QProcess tool;
    tool.start(QW_MAKE_ASSETS_TOOL, {});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_NE(tool.exitCode(), 0);
}

}  // namespace
