// The start-up as the X server shows it: the splash is painted on the screen before it reads
// its settings, and leaves the screen before the main window comes up, whichever way the splash
// is closed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "shell/application.h"
#include "shell/splash_window.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/x11_screen.h"

namespace qw::test {
namespace {

constexpr int kScreenWaitMs = 10000;

class SplashOnScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(work_.isValid());
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(work_.path());
        // The sound off: the splash waits for OK at once.
        QFile settings(QDir(work_.path()).filePath(QString::fromLatin1(kSettingsFileName)));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(
            "Quirkwall 4_0 ini file\r\nmine\r\n 6645 \r\n 9575 \r\n 30 \r\n 30 \r\n 0 \r\n");
        settings.close();
        ShellParts parts;
        parts.sound = &sound_;
        parts.alerts = &alerts_;
        shell_ = std::make_unique<Shell>(parts);
        ASSERT_TRUE(x_.ok());
    }
    void TearDown() override {
        shell_.reset();
        QDir::setCurrent(previousDir_);
    }

    QTemporaryDir work_;
    QString previousDir_;
    EventLog log_;
    LoggingSound sound_{log_};
    QtAlerts alerts_{[this] { log_.push_back("beep"); }};
    std::unique_ptr<Shell> shell_;
    X11Connection x_;

    enum class Closing { Ok, WindowManager };

    // Started, the splash is on the screen and the main window is not; once the splash is
    // closed, the server unmaps the splash before it maps the main window.
    void CheckTheSplashGoesFirst(Closing closing) {
        shell_->Start();
        SplashWindow* splash = shell_->splash();
        ASSERT_NE(splash, nullptr);
        const xcb_window_t splashId = WindowId(*splash);
        const xcb_window_t mainId = WindowId(shell_->mainWindow());
        QTRY_VERIFY_WITH_TIMEOUT(x_.Viewable(splashId), kScreenWaitMs);
        ASSERT_FALSE(x_.Viewable(mainId));

        x_.WatchTopLevelMapping();
        std::vector<X11Connection::MapChange> changes;
        // Until the server has told both the main window's map and the splash's unmap.
        const auto bothTold = [&] {
            for (const auto& change : x_.MapChanges()) changes.push_back(change);
            const auto told = [&](xcb_window_t window, bool mapped) {
                return std::any_of(changes.begin(), changes.end(), [&](const auto& change) {
                    return change.window == window && change.mapped == mapped;
                });
            };
            return told(mainId, true) && told(splashId, false);
        };
        if (closing == Closing::Ok) {
            QTest::mouseClick(splash->okButton(), Qt::LeftButton);
        } else {
            x_.AskToClose(splashId);
        }
        // The order is checked below, whatever the wait ends with.
        (void)QTest::qWaitFor(bothTold, kScreenWaitMs);

        const auto at = [&](xcb_window_t window, bool mapped) {
            return std::find_if(changes.begin(), changes.end(),
                                [&](const auto& change) {
                                    return change.window == window && change.mapped == mapped;
                                }) -
                   changes.begin();
        };
        const auto end = static_cast<std::ptrdiff_t>(changes.size());
        ASSERT_LT(at(mainId, true), end) << "the main window was not mapped";
        ASSERT_LT(at(splashId, false), end) << "the splash was not unmapped";
        EXPECT_LT(at(splashId, false), at(mainId, true));
        EXPECT_EQ(at(splashId, true), end) << "the splash came back";
    }
};

// The splash is on the screen, painted, before it reads its settings (whose messages come over
// it) and before it draws its logos: the window as the X server holds it, read on the program's
// own connection after everything it sent, is the window as drawn, its labels and OK button
// included.
TEST(SplashOnScreenAtOnce, ItIsPaintedBeforeItsSettingsAreRead) {
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ProgramState state;
    EventLog log;
    LoggingSound click{log};
    SplashWindow* splash = nullptr;
    QImage onScreen;
    QImage drawn;
    SplashSteps steps;
    steps.loadSettings = [&] {
        onScreen = splash->screen()
                       ->grabWindow(splash->winId())
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
        drawn = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    auto owned = std::make_unique<SplashWindow>(state, click, steps);
    splash = owned.get();
    splash->Load();
    ASSERT_FALSE(drawn.isNull()) << "the settings were not read";
    ASSERT_EQ(onScreen.size(), drawn.size());
    EXPECT_TRUE(onScreen == drawn)
        << "the splash was not on the screen when the settings were read";
}

TEST_F(SplashOnScreen, ClosedByOkItIsUnmappedBeforeTheMainWindowIsMapped) {
    CheckTheSplashGoesFirst(Closing::Ok);
}

TEST_F(SplashOnScreen, ClosedByTheWindowManagerItIsUnmappedBeforeTheMainWindowIsMapped) {
    CheckTheSplashGoesFirst(Closing::WindowManager);
}

}  // namespace
}  // namespace qw::test
