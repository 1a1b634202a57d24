// A Build makes exactly the design's event-loop passes: the pauses of the build and of its
// drawing, each of its stated number of passes, and no other pass.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QObject>
#include <string>

#include "engine/effects.h"
#include "engine/maze_build.h"
#include "render/maze_drawing.h"
#include "tests/shell/shell_fixture.h"

namespace qw::test {
namespace {

// Counts the passes of the event loop (each processing of pending events wakes the dispatcher
// once) and, at each pass, which status text the progress window shows, so that the status
// toggles are counted as the user sees them.
class PassCounter {
  public:
    explicit PassCounter(Shell& shell) : shell_(shell) {
        connection_ = QObject::connect(QAbstractEventDispatcher::instance(),
                                       &QAbstractEventDispatcher::awake, [this] { Pass(); });
    }
    ~PassCounter() { QObject::disconnect(connection_); }

    int passes = 0;
    int buildToggles = 0;  // " Status:  Thinking..." and back
    int drawToggles = 0;   // " Status:  Drawing..." and back

  private:
    void Pass() {
        ++passes;
        const std::string status = shell_.progressWindow().Status().toStdString();
        if (status == last_) return;
        const auto either = [&](const char* a, const char* b) {
            return (status == a && last_ == b) || (status == b && last_ == a);
        };
        if (either(kStatusThinking, kStatusBuilding)) ++buildToggles;
        if (either(kStatusDrawing, kStatusSendingToScreen)) ++drawToggles;
        last_ = status;
    }

    Shell& shell_;
    QMetaObject::Connection connection_;
    std::string last_;
};

using EventPassesTest = ShellTest;

TEST_F(EventPassesTest, BuildMakesExactlyTheDesignsPasses) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{180, 180}, Case{6, 6}, Case{31, 19}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Initialize(c.width, c.height);
        ASSERT_EQ(S().isInitialized, 1);

        PassCounter counter(*shell_);
        Pick(Command::Build, Origin::Menu);
        ASSERT_EQ(S().isBuilt, 1);

        // The drawing toggles once every ten rows; the build once every hundred upward steps of
        // walker A, which a large maze reaches dozens of times.
        EXPECT_EQ(counter.drawToggles, c.height / 10);
        if (c.width * c.height > 10000) {
            EXPECT_GT(counter.buildToggles, 10);
        }
        const int build = kPauseBeforeLongWork + kPauseForStatus +
                          kPauseForBuildStatus * counter.buildToggles + kPauseBeforeLongWork;
        const int draw = kPauseBeforeLongWork + kPauseForStatus + kPauseForStatus * (c.height / 10);
        EXPECT_EQ(counter.passes, build + draw);
    }
}

}  // namespace
}  // namespace qw::test
