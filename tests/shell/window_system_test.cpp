// The window system the program asks Qt for, and whether it tells the program its windows'
// places.
#include <gtest/gtest.h>

#include "shell/window_system.h"

namespace qw::test {
namespace {

struct PlatformCase {
    const char* name;
    QByteArray chosen;   // QT_QPA_PLATFORM
    QByteArray display;  // DISPLAY
    bool xAnswers;
    QByteArray asked;
};

class PlatformToAskTest : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformToAskTest, Chooses) {
    const PlatformCase& c = GetParam();
    int probes = 0;
    const QByteArray asked = PlatformToAsk(c.chosen, c.display, [&] {
        ++probes;
        return c.xAnswers;
    });
    EXPECT_EQ(asked, c.asked);
    // The display is asked only when the choice is the program's and there is one to ask.
    EXPECT_EQ(probes, c.chosen.isEmpty() && !c.display.isEmpty() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformToAskTest,
    ::testing::Values(
        // A Wayland desktop with Xwayland: X11, where windows keep their places and hints.
        PlatformCase{"XDisplayAnswers", "", ":0", true, "xcb"},
        // The user's choice stands, whatever displays there are.
        PlatformCase{"UserChoseWayland", "wayland", ":0", true, ""},
        PlatformCase{"UserChoseOffscreen", "offscreen", "", false, ""},
        // No X display, or one that does not answer: Qt's choice, Wayland on a Wayland session.
        PlatformCase{"NoXDisplay", "", "", false, ""},
        PlatformCase{
            "XDisplayGone",
            "",
            ":99",
            false,
            "",
        }),
    [](const ::testing::TestParamInfo<PlatformCase>& info) { return info.param.name; });

TEST(WindowSystemTellsPlaces, EveryPlatformButWayland) {
    EXPECT_TRUE(WindowSystemTellsPlaces(QStringLiteral("xcb")));
    EXPECT_TRUE(WindowSystemTellsPlaces(QStringLiteral("offscreen")));
    EXPECT_FALSE(WindowSystemTellsPlaces(QStringLiteral("wayland")));
    EXPECT_FALSE(WindowSystemTellsPlaces(QStringLiteral("wayland-egl")));
}

}  // namespace
}  // namespace qw::test
