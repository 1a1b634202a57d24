// Test main for the shell's widget tests: a QApplication on whatever platform the test's
// environment names (offscreen under ctest).
#include <gtest/gtest.h>

#include <QApplication>

#include "shell/event_dispatcher.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (at build time) needs no window system.
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // The event dispatcher the program itself runs on.
    qw::ChooseEventDispatcher();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
