// The raster combination that composites the splash logos, on bitmaps of a few pixels.
#include <QImage>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "render/raster_combine.h"

namespace {

using Rows = std::vector<std::vector<QRgb>>;

constexpr QRgb kWhite = 0xffffff;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kBox = 0x5a8ec3;  // a logo box's background, with bits set in every channel

QImage Bitmap(const Rows& rows) {
    QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, 0xff000000u | rows[y][x]);
    return image;
}

QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(0xff000000u | colour);
    return image;
}

Rows Pixels(const QImage& image) {
    Rows rows(image.height(), std::vector<QRgb>(image.width()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) rows[y][x] = image.pixel(x, y) & 0xffffff;
    return rows;
}

// The mask and then the image, as the splash draws a logo.
void DrawLogo(QImage& box, const QImage& image, const QImage& mask) {
    qw::CombineRaster(box, mask, qw::RasterOp::And);
    qw::CombineRaster(box, image, qw::RasterOp::Xor);
}

TEST(RasterCombine, MaskThenImageShowsTheLogoOverTheBoxBackground) {
    const QImage mask = Bitmap({{kWhite, kBlack, kWhite}, {kBlack, kBlack, kWhite}});
    const QImage image = Bitmap({{kBlack, 0xff0000, kBlack}, {0x123456, kWhite, kBlack}});
    QImage box = Filled(3, 2, kBox);
    DrawLogo(box, image, mask);
    EXPECT_EQ(Pixels(box), (Rows{{kBox, 0xff0000, kBox}, {0x123456, kWhite, kBox}}));
    EXPECT_EQ(box.pixel(0, 0) >> 24, 0xffu) << "the box stays opaque";
}

// Bit arithmetic on each channel, not a blend: grey masks and coloured images give the exact
// AND and XOR of the bits.
TEST(RasterCombine, AndAndXorAreExactOnTheRgbBits) {
    QImage box = Bitmap({{0xf0a05a, 0x0f0f0f}});
    qw::CombineRaster(box, Bitmap({{0x3c3c3c, 0x808080}}), qw::RasterOp::And);
    EXPECT_EQ(Pixels(box), (Rows{{0xf0a05a & 0x3c3c3c, 0x000000}}));
    qw::CombineRaster(box, Bitmap({{0xffff00, 0x0a0b0c}}), qw::RasterOp::Xor);
    EXPECT_EQ(Pixels(box), (Rows{{(0xf0a05a & 0x3c3c3c) ^ 0xffff00, 0x0a0b0c}}));
}

TEST(RasterCombine, ASourceAlphaIsIgnored) {
    QImage translucent(1, 1, QImage::Format_ARGB32);
    translucent.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0x40));
    QImage box = Filled(1, 1, kBox);
    qw::CombineRaster(box, translucent, qw::RasterOp::Xor);
    EXPECT_EQ(box.pixel(0, 0), 0xff000000u | (kBox ^ 0x112233));
}

TEST(RasterCombine, ABitmapLargerThanTheBoxIsCutAtItsEdges) {
    const QImage mask = Filled(5, 4, kBlack);
    const QImage image = Filled(5, 4, 0x00ff00);
    QImage box = Filled(3, 2, kBox);
    DrawLogo(box, image, mask);
    EXPECT_EQ(box.size(), QSize(3, 2));
    EXPECT_EQ(Pixels(box), (Rows{{0x00ff00, 0x00ff00, 0x00ff00}, {0x00ff00, 0x00ff00, 0x00ff00}}));
}

TEST(RasterCombine, ABitmapSmallerThanTheBoxLeavesTheRestInTheBackground) {
    const QImage mask = Bitmap({{kBlack, kWhite}});
    const QImage image = Bitmap({{0x0000ff, kBlack}});
    QImage box = Filled(3, 2, kBox);
    DrawLogo(box, image, mask);
    EXPECT_EQ(Pixels(box), (Rows{{0x0000ff, kBox, kBox}, {kBox, kBox, kBox}}));
}

// A mask stored with one bit a pixel and a box held in another format give the same result.
TEST(RasterCombine, OtherPixelFormatsAreCombinedAsTheirRgbColours) {
    QImage mono(2, 1, QImage::Format_Mono);
    mono.setColorTable({0xff000000u, 0xffffffffu});
    mono.setPixel(0, 0, 0);
    mono.setPixel(1, 0, 1);
    QImage box(2, 1, QImage::Format_RGB888);
    box.fill(QColor(kBox));
    qw::CombineRaster(box, mono, qw::RasterOp::And);
    EXPECT_EQ(box.format(), QImage::Format_RGB32);
    EXPECT_EQ(Pixels(box), (Rows{{kBlack, kBox}}));
}

TEST(RasterCombine, ANullSourceChangesNothing) {
    QImage box = Filled(2, 2, kBox);
    const QImage before = box;
    qw::CombineRaster(box, QImage(), qw::RasterOp::And);
    qw::CombineRaster(box, QImage(), qw::RasterOp::Xor);
    EXPECT_EQ(box, before);
}

}  // namespace
