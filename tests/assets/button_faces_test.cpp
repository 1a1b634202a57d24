#include "assets/button_faces.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// Checks the two-pixel bevel: the top and left bands in one colour, the bottom and right bands
// in the other. The two corners where the bands meet are left out.
void ExpectBevel(const QImage& face, QRgb topLeft, QRgb bottomRight, const std::string& what) {
    int wrong = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool nearTopLeft = x < kBevel || y < kBevel;
            const bool nearBottomRight = x >= kSize - kBevel || y >= kSize - kBevel;
            if (nearTopLeft == nearBottomRight) continue;
            const QRgb want = nearTopLeft ? topLeft : bottomRight;
            if (face.pixel(x, y) != want) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0) << what << ": pixels of the bevel in the wrong colour";
}

int InnerDifference(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = kBevel; y < kSize - kBevel; ++y)
        for (int x = kBevel; x < kSize - kBevel; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
    return differing;
}

TEST(ButtonFaces, EveryFaceLoadsAsAnOpaque32By32Picture) {
    for (int n = 1; n <= 24; ++n) {
        const QImage face = qw::ButtonFace(n);
        ASSERT_FALSE(face.isNull()) << "face " << n;
        EXPECT_EQ(face.size(), QSize(kSize, kSize)) << "face " << n;
        EXPECT_FALSE(face.hasAlphaChannel()) << "face " << n;
    }
}

TEST(ButtonFaces, NumbersOutsideOneToTwentyFourGiveNoPicture) {
    for (int n : {-1, 0, 25, 100}) EXPECT_TRUE(qw::ButtonFace(n).isNull()) << "face " << n;
}

TEST(ButtonFaces, ReleasedFacesAreRaisedAndPressedFacesSunken) {
    for (const ButtonFaces& b : kButtons) {
        ExpectBevel(qw::ButtonFace(b.released), kWhite, kGrey,
                    std::string(b.button) + " released face " + std::to_string(b.released));
        ExpectBevel(qw::ButtonFace(b.pressed), kGrey, kWhite,
                    std::string(b.button) + " pressed face " + std::to_string(b.pressed));
    }
}

TEST(ButtonFaces, PressedPictureIsTheReleasedOneMovedOnePixelRightAndDown) {
    for (const ButtonFaces& b : kButtons) {
        const QImage released = qw::ButtonFace(b.released);
        const QImage pressed = qw::ButtonFace(b.pressed);
        int differing = 0;
        for (int y = kBevel + 1; y < kSize - kBevel; ++y)
            for (int x = kBevel + 1; x < kSize - kBevel; ++x)
                if (pressed.pixel(x, y) != released.pixel(x - 1, y - 1)) ++differing;
        EXPECT_EQ(differing, 0) << b.button;
        // Not moved at all would be a different face.
        EXPECT_GT(InnerDifference(released, pressed), 0) << b.button;
    }
}

TEST(ButtonFaces, EachButtonHasAPictureOfItsOwn) {
    for (size_t i = 0; i < kButtons.size(); ++i) {
        const QImage a = qw::ButtonFace(kButtons[i].released);
        // A picture, not an empty face: a good part of the inner area is not background.
        const QRgb background = a.pixel(kBevel, kBevel);
        int drawn = 0;
        for (int y = kBevel; y < kSize - kBevel; ++y)
            for (int x = kBevel; x < kSize - kBevel; ++x)
                if (a.pixel(x, y) != background) ++drawn;
        EXPECT_GT(drawn, 60) << kButtons[i].button;
        for (size_t j = i + 1; j < kButtons.size(); ++j) {
            EXPECT_GT(InnerDifference(a, qw::ButtonFace(kButtons[j].released)), 40)
                << kButtons[i].button << " and " << kButtons[j].button;
        }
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
