// The display check against the X server the tests run in: the display answers, so the program
// goes on; a display name with no server behind it does not.
#include <gtest/gtest.h>

#include <QFile>
#include <cstdlib>
#include <string>

#include "platform/display_check.h"

namespace qw::test {
namespace {

TEST(DisplayCheckX11Test, TheDisplayOfTheTestsAnswersAndAnUnusedOneDoesNot) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(XDisplayReachable(display));
    char name[] = "quirkwall";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(UnreachableDisplayMessage(1, argv), std::nullopt);

    int unused = 4000;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(unused))) ++unused;
    const std::string unusedName = ":" + std::to_string(unused);
    EXPECT_FALSE(XDisplayReachable(unusedName));
    // The -display option is the one tried, over DISPLAY.
    char option[] = "-display";
    std::string value = unusedName;
    char* withOption[] = {name, option, value.data(), nullptr};
    const std::optional<std::string> said = UnreachableDisplayMessage(3, withOption);
    ASSERT_TRUE(said.has_value());
    EXPECT_NE(said->find("\"" + unusedName + "\""), std::string::npos) << *said;
}

}  // namespace
}  // namespace qw::test
