#include "shell/yield_events.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <thread>

namespace qw {

bool AnyWindowOpen() {
    // Asked after every pass of every pause: the window found open last time is asked first,
    // and only when it has closed are the others looked at (the window system's top-level
    // windows: a handful, where the widgets are hundreds).
    static QPointer<QWindow> lastOpen;
    if (lastOpen && lastOpen->isVisible()) return true;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* w : windows) {
        if (w->isVisible()) {
            lastOpen = w;
            return true;
        }
    }
    return false;
}

namespace {

// One pass of a pause. The events posted so far are delivered first: a pause that runs inside
// the delivery of a posted event (a queued call, an event posted to a widget) would otherwise
// find none of the others on Qt's GLib dispatcher, which hands posted events out again only
// once another one has been posted.
void Pass() {
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

void YieldEvents(int passes) {
    for (int i = 0; i < passes; ++i) {
        Pass();
        if (!AnyWindowOpen()) break;
    }
}

void YieldEvents(int passes, std::chrono::nanoseconds span) {
    using Clock = std::chrono::steady_clock;
    if (passes < 2 || span <= std::chrono::nanoseconds::zero()) return YieldEvents(passes);
    Clock::time_point first;
    for (int i = 0; i < passes; ++i) {
        // Due times are counted from the first pass, so a late wake-up is not carried on.
        if (i > 0) std::this_thread::sleep_until(first + span * i / (passes - 1));
        Pass();
        if (i == 0) first = Clock::now();
        if (!AnyWindowOpen()) break;
    }
}

void YieldEvents(int passes, const std::function<bool()>& notShownYet) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kLongestWait = std::chrono::milliseconds(500);
    constexpr auto kFirstWait = std::chrono::microseconds(100);
    constexpr auto kLongestStep = std::chrono::milliseconds(10);
    const auto giveUp = Clock::now() + kLongestWait;
    std::chrono::microseconds step = kFirstWait;
    for (int i = 0; i < passes; ++i) {
        Pass();
        if (!AnyWindowOpen()) break;
        if (i + 1 < passes && notShownYet() && Clock::now() < giveUp) {
            std::this_thread::sleep_for(step);
            step = std::min<std::chrono::microseconds>(step * 2, kLongestStep);
        }
    }
}

}  // namespace qw
