// The committed pictures must be exactly what the generator draws now: a change to the drawing
// code without regenerating the files, or a file edited by hand, fails here.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "assets/button_faces.h"

namespace {

// The names are relative to a picture folder, so the same list serves for the generator's output
// and for the committed folder. Each density adds 24 faces, and each icon size adds one file.
QStringList AssetFiles() {
    QStringList files;
    for (const int density : qw::kFaceDensities)
        for (int n = 1; n <= 24; ++n) files << qw::ButtonFaceFile(n, density);
    for (const int side : qw::kIconSizes) files << qw::ProgramIconFile(side);
    return files;
}

// A file that cannot be opened reads as empty, just like an empty file. The caller must therefore
// rule out an empty result before comparing, or two missing files would count as equal.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pictures pixel for pixel, the SVG drawings byte for byte.
TEST(CommittedAssets, MatchTheGeneratorOutput) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess tool;
    tool.start(QW_MAKE_ASSETS_TOOL, {out.path()});
    // This is also false when the tool could not be started at all, not just after a minute of
    // running.
    ASSERT_TRUE(tool.waitForFinished(60000)) << "the generator did not finish";
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const QDir committed(QW_COMMITTED_ASSETS_DIR);
    for (const QString& file : AssetFiles()) {
        const QImage fresh(QDir(out.path()).filePath(file));
        const QImage stored(committed.filePath(file));
        ASSERT_FALSE(fresh.isNull()) << file.toStdString() << " not written";
        ASSERT_FALSE(stored.isNull()) << file.toStdString() << " not committed";
        // The stored formats are compared before the conversion to RGB32 below, which would hide a
        // difference such as a palette picture against a true-colour one.
        EXPECT_EQ(stored.format(), fresh.format()) << file.toStdString();
        EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32),
                  fresh.convertToFormat(QImage::Format_RGB32))
            << file.toStdString() << " is stale: regenerate it";
    }
    for (const char* file : {qw::kScalableIconFile, qw::kSymbolicIconFile}) {
        const QByteArray fresh = ReadAll(QDir(out.path()).filePath(file));
        ASSERT_FALSE(fresh.isEmpty()) << file << " not written";
        EXPECT_EQ(ReadAll(committed.filePath(file)), fresh) << file << " is stale: regenerate it";
    }
}

// The SVG icons as a desktop's SVG reader draws them at `side` pixels.
QImage Rasterised(const char* file, int side) {
    QTemporaryDir out;
    if (!out.isValid()) return {};
    const QString png = QDir(out.path()).filePath("icon.png");
    QProcess rsvg;
    rsvg.start("rsvg-convert", {"-w", QString::number(side), "-h", QString::number(side), "-o", png,
                                QDir(QW_COMMITTED_ASSETS_DIR).filePath(file)});
    // The null picture returned here is what the callers test for before they look at pixels.
    if (!rsvg.waitForFinished(60000) || rsvg.exitCode() != 0) return {};
    // The picture is read into memory before the return deletes the temporary folder. ARGB32 keeps
    // the transparency that the symbolic icon's test checks.
    return QImage(png).convertToFormat(QImage::Format_ARGB32);
}

TEST(CommittedAssets, ScalableIconDrawsTheDesignPicture) {
    const QImage drawn = Rasterised(qw::kScalableIconFile, qw::kIconDesignSize);
    ASSERT_FALSE(drawn.isNull()) << "rsvg-convert could not draw " << qw::kScalableIconFile;
    const QImage design = qw::ProgramIconImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(drawn, design);
}

TEST(CommittedAssets, SymbolicIconIsTheWallsOfTheSmallIconInOneGrey) {
    const QImage drawn = Rasterised(qw::kSymbolicIconFile, qw::kSymbolicIconSize);
    ASSERT_FALSE(drawn.isNull()) << "rsvg-convert could not draw " << qw::kSymbolicIconFile;
    const QImage small = qw::ProgramIconImage(qw::kSymbolicIconSize);
    const QRgb wall = qRgb(0, 0, 128);
    int walls = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            // Both colours carry full alpha, as qRgb sets it to 255, so the whole value can be
            // compared.
            if (small.pixel(x, y) == wall) {
                ++walls;
                EXPECT_EQ(pixel, qRgba(0xbe, 0xbe, 0xbe, 255)) << "at " << x << "," << y;
            } else {
                EXPECT_EQ(qAlpha(pixel), 0) << "at " << x << "," << y;
            }
        }
    }
    // Without this lower bound, a small icon with no pixel in the wall colour would match a fully
    // transparent drawing and pass.
    EXPECT_GT(walls, small.width() * 4) << "the small icon has no walls to outline";
}

TEST(CommittedAssets, GeneratorRefusesAMissingOutputFolderArgument) {
    QProcess tool;
    tool.start(QW_MAKE_ASSETS_TOOL, {});
    ASSERT_TRUE(tool.waitForFinished(60000));
    // The argument list above is empty, so the tool has to report the missing folder through its
    // exit code.
    EXPECT_NE(tool.exitCode(), 0);
}

}  // namespace
