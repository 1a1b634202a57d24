// The committed logo bitmaps are what the generator draws now, and each image and mask pair
// follows the rule the splash's combination relies on.
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct LogoPair {
    const char* image;
    const char* mask;
};
constexpr LogoPair kLogos[] = {{"logos/qwlogo1.bmp", "logos/qwlogo2.bmp"},
                               {"logos/vxlogo3.bmp", "logos/vxlogo4.bmp"}};

QImage Committed(const char* file) {
    return QImage(QDir(QW_COMMITTED_ASSETS_DIR).filePath(file))
        .convertToFormat(QImage::Format_RGB32);
}

TEST(CommittedLogos, MatchTheGeneratorOutputPixelForPixel) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcess tool;
    tool.start(QW_MAKE_LOGOS_TOOL, {out.path()});
    ASSERT_TRUE(tool.waitForFinished(60000)) << "the generator did not finish";
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    for (const LogoPair& pair : kLogos) {
        for (const char* file : {pair.image, pair.mask}) {
            const QString fresh = QDir(out.path()).filePath(file);
            const QString stored = QDir(QW_COMMITTED_ASSETS_DIR).filePath(file);
            EXPECT_EQ(QImageReader(stored).format(), "bmp") << file << " is not a bitmap file";
            const QImage a(fresh), b(stored);
            ASSERT_FALSE(a.isNull()) << file << " not written";
            ASSERT_FALSE(b.isNull()) << file << " not committed";
            EXPECT_EQ(a.convertToFormat(QImage::Format_RGB32),
                      b.convertToFormat(QImage::Format_RGB32))
                << file << " is stale: regenerate it";
        }
    }
}

// The mask is white where the background shows and black under the logo; the image is black
// wherever the mask is white. Both cover the same size, and the logo covers part of it.
TEST(CommittedLogos, EachPairFollowsTheMaskAndImageRule) {
    for (const LogoPair& pair : kLogos) {
        const QImage image = Committed(pair.image);
        const QImage mask = Committed(pair.mask);
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.size(), mask.size()) << pair.image;
        int under = 0, background = 0, strays = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                const QRgb m = mask.pixel(x, y) & 0xffffff;
                const QRgb i = image.pixel(x, y) & 0xffffff;
                if (m == 0)
                    ++under;
                else if (m == 0xffffff)
                    ++background;
                else
                    ++strays;
                if (m == 0xffffff && i != 0) ++strays;
            }
        }
        EXPECT_EQ(strays, 0) << pair.image;
        EXPECT_GT(under, mask.width() * mask.height() / 2) << pair.image;
        EXPECT_GT(background, 0) << pair.image;
    }
}

}  // namespace
