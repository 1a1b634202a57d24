// The main window's size and place from the settings file: a stored geometry that leaves no window
// to use (too small, or wholly off every screen) opens the window at its default size and place,
// mapped and on the screen; the settings file keeps its text. Run offscreen and in an X server.
#include <QScreen>

#include "tests/shell/shell_fixture.h"
#include "widgets/twips.h"
#ifdef QW_STORED_PLACE_IN_X11
#include "tests/shell/x11_screen.h"
#endif

namespace qw::test {
namespace {

// The geometry lines of a settings file, as they stand in it: height, width, left, top.
struct StoredPlace {
    const char* what;
    const char* lines;
    bool usable;
    friend std::ostream& operator<<(std::ostream& os, const StoredPlace& p) { return os << p.what; }
};

std::string SettingsFileWith(const StoredPlace& place) {
    return std::string("Quirkwall 4_0 ini file\r\nQuirkwall maze generator\r\n") + place.lines +
           " 1 \r\n";
}

const StoredPlace kPlaces[] = {
    {"width 0", " 6645 \r\n 0 \r\n 30 \r\n 30 \r\n", false},
    {"width -15", " 6645 \r\n -15 \r\n 30 \r\n 30 \r\n", false},
    {"width -32768", " 6645 \r\n -32768 \r\n 30 \r\n 30 \r\n", false},
    {"width 15, one pixel", " 6645 \r\n 15 \r\n 30 \r\n 30 \r\n", false},
    // List input reads "6645,5" as the height and a width of 5; every later line moves up one.
    {"height line 6645,5", "6645,5\r\n 9575 \r\n 30 \r\n 30 \r\n", false},
    {"height 0", " 0 \r\n 9575 \r\n 30 \r\n 30 \r\n", false},
    {"height -32768", " -32768 \r\n 9575 \r\n 30 \r\n 30 \r\n", false},
    {"left and top -32768", " 6645 \r\n 9575 \r\n -32768 \r\n -32768 \r\n", false},
    {"left and top 32767", " 6645 \r\n 9575 \r\n 32767 \r\n 32767 \r\n", false},
    {"left -32768", " 6645 \r\n 9575 \r\n -32768 \r\n 30 \r\n", false},
    // Kept as stored: partly off the screen, or small but still holding the toolbar's first row.
    {"partly off the screen", " 6645 \r\n 9575 \r\n -6000 \r\n -3000 \r\n", true},
    {"small and usable", " 2400 \r\n 3700 \r\n 600 \r\n 450 \r\n", true},
};

class StoredPlaceTest : public ShellTest, public ::testing::WithParamInterface<StoredPlace> {
  protected:
    std::string StartingSettingsFile() const override { return SettingsFileWith(GetParam()); }
};

TEST_P(StoredPlaceTest, MainWindowOpensUsableAndTheFileKeepsItsText) {
    const StoredPlace& place = GetParam();
    // The values were read from the file without complaint: no message, no new file.
    EXPECT_TRUE(log_.empty());
    QFile file(QString::fromStdString(Path(kSettingsFileName)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), SettingsFileWith(place));

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
    EXPECT_TRUE(W().isVisible());
    const QRect shown(W().pos(), W().size());
    if (place.usable) {
        const WindowPlace& p = S().windowPlace;
        EXPECT_EQ(shown, QRect(TwipsPoint(p.windowLeft, p.windowTop),
                               TwipsSize(p.windowWidth, p.windowHeight)));
    } else {
        EXPECT_EQ(shown, QRect(TwipsPoint(kDefaultWindowLeft, kDefaultWindowTop),
                               TwipsSize(kDefaultWindowWidth, kDefaultWindowHeight)));
        EXPECT_EQ(S().windowPlace.windowWidth, kDefaultWindowWidth);
        EXPECT_EQ(S().windowPlace.windowHeight, kDefaultWindowHeight);
        EXPECT_EQ(S().windowPlace.windowLeft, kDefaultWindowLeft);
        EXPECT_EQ(S().windowPlace.windowTop, kDefaultWindowTop);
    }
    bool onAScreen = false;
    for (const QScreen* screen : QGuiApplication::screens())
        onAScreen = onAScreen || screen->geometry().intersects(shown);
    EXPECT_TRUE(onAScreen);
#ifdef QW_STORED_PLACE_IN_X11
    X11Connection x;
    ASSERT_TRUE(x.ok());
    EXPECT_TRUE(x.Viewable(WindowId(W())));
#endif
}

INSTANTIATE_TEST_SUITE_P(Places, StoredPlaceTest, ::testing::ValuesIn(kPlaces));

}  // namespace
}  // namespace qw::test
