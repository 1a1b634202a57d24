#include "assets/button_faces.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace {

constexpr int kSize = 32;
constexpr int kBevel = 2;
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGrey = qRgb(128, 128, 128);

struct ButtonFaces {
    const char* button;
    int released;
    int pressed;
};

// The toolbar table of the main window.
const std::array<ButtonFaces, 12> kButtons{{
    {"New", 9, 12},
    {"Dimensions", 13, 14},
    {"Build", 1, 2},
    {"Solve Maze", 4, 5},
    {"Print", 10, 11},
    {"Print Solution", 7, 8},
    {"Save As", 15, 18},
    {"Sound", 19, 20},
    {"Help", 3, 6},
    {"Ordering", 16, 17},
    {"About", 21, 24},
    {"Quit", 22, 23},
}};

// The faces of one density: the design's, and those drawn for two device pixels to the logical
// one. Sizes and offsets are in pixels of the 32-pixel face, times the density.
class FacesOfDensity : public testing::TestWithParam<int> {
  protected:
    int density() const { return GetParam(); }
    int size() const { return kSize * density(); }
    int bevel() const { return kBevel * density(); }
    QImage Face(int n) const { return qw::ButtonFace(n, density()); }

    // Checks the bevel: the top and left bands in one colour, the bottom and right bands in the
    // other. The two corners where the bands meet are left out.
    void ExpectBevel(const QImage& face, QRgb topLeft, QRgb bottomRight,
                     const std::string& what) const {
        int wrong = 0;
        for (int y = 0; y < size(); ++y) {
            for (int x = 0; x < size(); ++x) {
                const bool nearTopLeft = x < bevel() || y < bevel();
                const bool nearBottomRight = x >= size() - bevel() || y >= size() - bevel();
                if (nearTopLeft == nearBottomRight) continue;
                const QRgb want = nearTopLeft ? topLeft : bottomRight;
                if (face.pixel(x, y) != want) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << what << ": pixels of the bevel in the wrong colour";
    }

    int InnerDifference(const QImage& a, const QImage& b) const {
        int differing = 0;
        for (int y = bevel(); y < size() - bevel(); ++y)
            for (int x = bevel(); x < size() - bevel(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
        return differing;
    }
};

TEST_P(FacesOfDensity, EveryFaceLoadsAsAnOpaquePictureOf32LogicalPixels) {
    for (int n = 1; n <= 24; ++n) {
        const QImage face = Face(n);
        ASSERT_FALSE(face.isNull()) << "face " << n;
        EXPECT_EQ(face.size(), QSize(size(), size())) << "face " << n;
        EXPECT_EQ(face.devicePixelRatio(), density()) << "face " << n;
        EXPECT_EQ(face.deviceIndependentSize(), QSizeF(kSize, kSize)) << "face " << n;
        EXPECT_FALSE(face.hasAlphaChannel()) << "face " << n;
    }
}

TEST_P(FacesOfDensity, NumbersOutsideOneToTwentyFourGiveNoPicture) {
    for (int n : {-1, 0, 25, 100}) EXPECT_TRUE(Face(n).isNull()) << "face " << n;
}

TEST_P(FacesOfDensity, ReleasedFacesAreRaisedAndPressedFacesSunken) {
    for (const ButtonFaces& b : kButtons) {
        ExpectBevel(Face(b.released), kWhite, kGrey,
                    std::string(b.button) + " released face " + std::to_string(b.released));
        ExpectBevel(Face(b.pressed), kGrey, kWhite,
                    std::string(b.button) + " pressed face " + std::to_string(b.pressed));
    }
}

TEST_P(FacesOfDensity, PressedPictureIsTheReleasedOneMovedOneLogicalPixelRightAndDown) {
    const int shift = density();
    for (const ButtonFaces& b : kButtons) {
        const QImage released = Face(b.released);
        const QImage pressed = Face(b.pressed);
        int differing = 0;
        for (int y = bevel() + shift; y < size() - bevel(); ++y)
            for (int x = bevel() + shift; x < size() - bevel(); ++x)
                if (pressed.pixel(x, y) != released.pixel(x - shift, y - shift)) ++differing;
        EXPECT_EQ(differing, 0) << b.button;
        // Not moved at all would be a different face.
        EXPECT_GT(InnerDifference(released, pressed), 0) << b.button;
    }
}

TEST_P(FacesOfDensity, EachButtonHasAPictureOfItsOwn) {
    const int area = density() * density();
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const QImage a = Face(kButtons[i].released);
        // A picture, not an empty face: a good part of the inner area is not background.
        const QRgb background = a.pixel(bevel(), bevel());
        int drawn = 0;
        for (int y = bevel(); y < size() - bevel(); ++y)
            for (int x = bevel(); x < size() - bevel(); ++x)
                if (a.pixel(x, y) != background) ++drawn;
        EXPECT_GT(drawn, 60 * area) << kButtons[i].button;
        for (size_t j = i + 1; j < kButtons.size(); ++j) {
            EXPECT_GT(InnerDifference(a, Face(kButtons[j].released)), 40 * area)
                << kButtons[i].button << " and " << kButtons[j].button;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Densities, FacesOfDensity, testing::ValuesIn(qw::kFaceDensities));

TEST(ButtonFaces, NoFacesForADensityTheyAreNotDrawnFor) {
    for (int density : {0, 3, 4}) EXPECT_TRUE(qw::ButtonFace(1, density).isNull()) << density;
}

TEST(ButtonFaces, DensityTwoAboveRatioOneAndTheDesignsOwnUpToIt) {
    EXPECT_EQ(qw::FaceDensityFor(0.5), 1);
    EXPECT_EQ(qw::FaceDensityFor(1.0), 1);
    EXPECT_EQ(qw::FaceDensityFor(1.5), 2);
    EXPECT_EQ(qw::FaceDensityFor(2.0), 2);
}

// The sum over the three colour channels of the difference of two pixels.
int ColourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

// The faces for density 2 are the design's pictures drawn again with twice the pixels: they
// shrink back to the design's face, yet they are neither its pixels doubled nor its pixels
// smoothed up, which is all a scaled bitmap could be.
TEST(ButtonFaces, DensityTwoFacesAreTheSamePicturesDrawnWithFinerDetail) {
    for (int n = 1; n <= 24; ++n) {
        const QImage design = qw::ButtonFace(n, 1);
        const QImage fine = qw::ButtonFace(n, 2);
        QImage shrunk = fine.scaled(kSize, kSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        long shrunkOff = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                shrunkOff += ColourDistance(shrunk.pixel(x, y), design.pixel(x, y));
        EXPECT_LT(shrunkOff / (kSize * kSize), 40) << "face " << n << " is another picture";

        // Doubled pixels come in blocks of 2 x 2 of one colour; a face drawn afresh has blocks
        // of two colours wherever a slanted or curved edge crosses it (the least, a sheet with
        // only its corner folded, has about twenty).
        int mixedBlocks = 0;
        for (int y = 0; y < 2 * kSize; y += 2)
            for (int x = 0; x < 2 * kSize; x += 2)
                mixedBlocks += fine.pixel(x, y) != fine.pixel(x + 1, y) ||
                               fine.pixel(x, y) != fine.pixel(x, y + 1) ||
                               fine.pixel(x, y) != fine.pixel(x + 1, y + 1);
        EXPECT_GT(mixedBlocks, 10) << "face " << n << " is the design's face with pixels doubled";

        const QImage smoothed =
            design.scaled(2 * kSize, 2 * kSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int unlikeSmoothed = 0;
        for (int y = 0; y < 2 * kSize; ++y)
            for (int x = 0; x < 2 * kSize; ++x)
                unlikeSmoothed += ColourDistance(fine.pixel(x, y), smoothed.pixel(x, y)) > 24;
        EXPECT_GT(unlikeSmoothed, 80) << "face " << n << " is the design's face smoothed up";
    }
}

bool IsGreen(QRgb c) { return qGreen(c) >= 100 && qRed(c) < 80 && qBlue(c) < 80; }
bool IsDarkBlue(QRgb c) {
    return qBlue(c) >= 100 && qBlue(c) < 200 && qRed(c) < 60 && qGreen(c) < 60;
}

// Every size of the icon is the same picture: a maze in dark blue on white in sixteen colours,
// with a green route in at the lower left and out at the upper right.
class ProgramIconAtEachSize : public testing::TestWithParam<int> {};

TEST_P(ProgramIconAtEachSize, IsASmallSixteenColourMazeInDarkBlueOnWhite) {
    const int side = GetParam();
    const QImage stored = qw::ProgramIconImage(side);
    const QImage icon = stored.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(side, side));
    QSet<QRgb> colours;
    int white = 0, blue = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb c = icon.pixel(x, y);
            colours.insert(c);
            if (c == kWhite) ++white;
            if (IsDarkBlue(c)) ++blue;
        }
    }
    EXPECT_LE(colours.size(), 16);
    EXPECT_GT(white, side * side / 2);
    // At least the four outer walls, as thick as the design's pixel.
    const int wall = std::max(1, side / qw::kIconDesignSize);
    EXPECT_GT(blue, 3 * (side - 4) * wall);
    EXPECT_LE(stored.colorCount(), 16);
}

TEST_P(ProgramIconAtEachSize, GreenPathRunsFromTheLowerLeftToTheUpperRight) {
    const int side = GetParam();
    const QImage icon = qw::ProgramIconImage(side).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(side, side));
    auto greenIn = [&icon](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (IsGreen(icon.pixel(x, y))) ++n;
        return n;
    };
    // The path leaves through the left edge low down and through the right edge high up.
    EXPECT_GT(greenIn(0, side / 2, 1, side), 0);
    EXPECT_EQ(greenIn(0, 0, 1, side / 2), 0);
    EXPECT_GT(greenIn(side - 1, 0, side, side / 2), 0);
    EXPECT_EQ(greenIn(side - 1, side / 2, side, side), 0);
}

TEST_P(ProgramIconAtEachSize, IconGivesThePictureDrawnForThatSize) {
    const int side = GetParam();
    const QIcon icon = qw::ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    const QImage shown = icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, qw::ProgramIconImage(side).convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ProgramIconAtEachSize, testing::ValuesIn(qw::kIconSizes));

}  // namespace
