// The program's own event dispatcher under the event loops that use it: timers, posted events
// from other threads, socket notifiers, interrupting, deleting later, nested loops and the
// window system's events. Runs offscreen and in a real X server.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "shell/event_dispatcher.h"

namespace qw::test {
namespace {

using namespace std::chrono_literals;

// Longest any test waits for what should come in milliseconds; reaching it is the failure.
constexpr int kGuardMs = 3000;
// What "at once" means for a wake-up from another thread on a loaded machine.
constexpr qint64 kPromptMs = 1000;

class LeanDispatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(RunsOnLeanEventDispatcher());
        // Whatever an earlier test left pending is handled first.
        QCoreApplication::processEvents();
    }

    // Runs an event loop until `loop` is quit or the guard fires; returns false on the guard.
    static bool RunUntilQuit(QEventLoop& loop, int guardMs = kGuardMs) {
        bool guarded = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            guarded = true;
            loop.quit();
        });
        guard.start(guardMs);
        loop.exec();
        return !guarded;
    }

    static QAbstractEventDispatcher* Dispatcher() { return QAbstractEventDispatcher::instance(); }
};

TEST_F(LeanDispatcherTest, TimersOfEveryTypeFireInOrderAndNeverEarly) {
    for (const Qt::TimerType type : {Qt::PreciseTimer, Qt::CoarseTimer, Qt::VeryCoarseTimer}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(type)));
        struct Fired {
            int interval;
            qint64 atNs;
        };
        std::vector<Fired> fired;
        QEventLoop loop;
        QElapsedTimer clock;
        std::vector<std::unique_ptr<QTimer>> timers;
        // Started in an order that is not the order they are due in.
        const std::vector<int> intervals = {45, 5, 25, 15, 35};
        clock.start();
        for (const int interval : intervals) {
            auto timer = std::make_unique<QTimer>();
            timer->setTimerType(type);
            timer->setSingleShot(true);
            QObject::connect(timer.get(), &QTimer::timeout, [&, interval] {
                fired.push_back({interval, clock.nsecsElapsed()});
                if (fired.size() == intervals.size()) loop.quit();
            });
            timer->start(interval);
            timers.push_back(std::move(timer));
        }
        ASSERT_TRUE(RunUntilQuit(loop));
        ASSERT_EQ(fired.size(), intervals.size());
        for (std::size_t i = 0; i < fired.size(); ++i) {
            EXPECT_EQ(fired[i].interval, 5 + 10 * static_cast<int>(i));
            EXPECT_GE(fired[i].atNs, fired[i].interval * 1'000'000LL) << fired[i].interval;
        }
    }
}

TEST_F(LeanDispatcherTest, SingleShotFiresOnceAndRepeatingKeepsItsPace) {
    int single = 0;
    int repeats = 0;
    QTimer once;
    once.setTimerType(Qt::PreciseTimer);
    once.setSingleShot(true);
    QObject::connect(&once, &QTimer::timeout, [&] { ++single; });
    QTimer repeating;
    repeating.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    std::vector<qint64> at;
    QEventLoop loop;
    QObject::connect(&repeating, &QTimer::timeout, [&] {
        at.push_back(clock.nsecsElapsed());
        if (++repeats == 8) loop.quit();
    });
    clock.start();
    once.start(10);
    repeating.start(20);
    EXPECT_GT(Dispatcher()->remainingTime(repeating.timerId()), 0);
    EXPECT_LE(Dispatcher()->remainingTime(repeating.timerId()), 20);
    ASSERT_TRUE(RunUntilQuit(loop));
    EXPECT_EQ(single, 1);
    EXPECT_FALSE(once.isActive());
    EXPECT_EQ(Dispatcher()->remainingTime(once.timerId()), -1);
    // The n-th firing of a repeating timer is never before n intervals.
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_GE(at[i], static_cast<qint64>(i + 1) * 20'000'000) << i;
    const auto infos = Dispatcher()->registeredTimers(&repeating);
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos[0].interval, 20);
    EXPECT_EQ(infos[0].timerType, Qt::PreciseTimer);
}

// Counts its own timer events and may kill timers from inside one.
class TimerTarget : public QObject {
  public:
    std::vector<int> events;
    std::vector<int> killOnEvent;  // timers to kill when the first event arrives
    bool killSelf = false;

  protected:
    void timerEvent(QTimerEvent* e) override {
        events.push_back(e->timerId());
        if (killSelf) killTimer(e->timerId());
        for (const int id : killOnEvent) killTimer(id);
        killOnEvent.clear();
    }
};

TEST_F(LeanDispatcherTest, KillTimerInsideTheHandler) {
    // Two timers due in the same pass: the first one's handler kills the second, which then
    // never fires; a repeating timer that kills itself fires once.
    TimerTarget target;
    const int first = target.startTimer(5, Qt::PreciseTimer);
    const int second = target.startTimer(5, Qt::PreciseTimer);
    target.killOnEvent = {second};
    std::this_thread::sleep_for(10ms);
    QCoreApplication::processEvents();
    ASSERT_EQ(target.events, std::vector<int>{first});
    target.killTimer(first);

    TimerTarget self;
    self.killSelf = true;
    self.startTimer(1, Qt::PreciseTimer);
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(3ms);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(self.events.size(), 1u);
    EXPECT_TRUE(Dispatcher()->registeredTimers(&self).isEmpty());
}

TEST_F(LeanDispatcherTest, ZeroTimersFireEveryPassAndKeepAWaitFromBlocking) {
    int fired = 0;
    QTimer zero;
    QObject::connect(&zero, &QTimer::timeout, [&] { ++fired; });
    zero.start(0);
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(fired, 10);

    // With a zero timer running, a waiting pass returns at once, having fired it.
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_LT(clock.elapsed(), kPromptMs);
    EXPECT_EQ(fired, 20);
    zero.stop();
}

class PostedEventTarget : public QObject {
  public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 17);
    std::atomic<int> received{0};
    std::function<void()> onEvent;

  protected:
    void customEvent(QEvent* e) override {
        if (e->type() != kType) return;
        ++received;
        if (onEvent) onEvent();
    }
};

TEST_F(LeanDispatcherTest, EventsPostedFromAnotherThreadWakeABlockedLoop) {
    // An event loop with nothing else to wake it: the guard ends it if the wake-up is lost.
    // Posted at once (perhaps before the loop waits) and while it waits.
    PostedEventTarget target;
    QEventLoop loop;
    target.onEvent = [&] { loop.quit(); };
    for (const auto delay : {0ms, 30ms}) {
        SCOPED_TRACE(delay.count());
        const int before = target.received;
        QElapsedTimer clock;
        clock.start();
        std::thread poster([&] {
            std::this_thread::sleep_for(delay);
            QCoreApplication::postEvent(&target, new QEvent(PostedEventTarget::kType));
        });
        EXPECT_TRUE(RunUntilQuit(loop));
        poster.join();
        EXPECT_EQ(target.received, before + 1);
        EXPECT_LT(clock.elapsed(), kPromptMs);
    }
}

TEST_F(LeanDispatcherTest, InterruptEndsAWaitAndExitFromAnotherThreadEndsExec) {
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(kGuardMs);
    QElapsedTimer clock;
    clock.start();
    std::thread interrupter([] {
        std::this_thread::sleep_for(30ms);
        QAbstractEventDispatcher::instance(qApp->thread())->interrupt();
    });
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    interrupter.join();
    EXPECT_LT(clock.elapsed(), kPromptMs);

    QEventLoop loop;
    clock.restart();
    std::thread exiter([&] {
        std::this_thread::sleep_for(30ms);
        QMetaObject::invokeMethod(
            &loop, [&] { loop.exit(7); }, Qt::QueuedConnection);
    });
    const int code = loop.exec();
    exiter.join();
    EXPECT_EQ(code, 7);
    EXPECT_LT(clock.elapsed(), kPromptMs);
}

TEST_F(LeanDispatcherTest, SocketNotifierOnAPipe) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    QSocketNotifier readable(fds[0], QSocketNotifier::Read);
    QEventLoop loop;
    std::string got;
    QObject::connect(&readable, &QSocketNotifier::activated, [&] {
        char c;
        if (read(fds[0], &c, 1) == 1) got += c;
        if (got.size() == 2) loop.quit();
    });
    // Written while the loop waits, from another thread.
    std::thread writer([&] {
        for (const char c : {'a', 'b'}) {
            std::this_thread::sleep_for(20ms);
            ASSERT_EQ(write(fds[1], &c, 1), 1);
        }
    });
    EXPECT_TRUE(RunUntilQuit(loop));
    writer.join();
    EXPECT_EQ(got, "ab");

    // A disabled notifier is not polled; enabled again, the waiting byte activates it.
    int activations = 0;
    QObject::connect(&readable, &QSocketNotifier::activated, [&] { ++activations; });
    readable.setEnabled(false);
    const char c = 'c';
    ASSERT_EQ(write(fds[1], &c, 1), 1);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(activations, 0);
    readable.setEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(got, "abc");

    // A write notifier on a pipe with room fires in the first pass; closing the writing end
    // makes the reading end readable.
    QSocketNotifier writable(fds[1], QSocketNotifier::Write);
    int writes = 0;
    QObject::connect(&writable, &QSocketNotifier::activated, [&] {
        ++writes;
        writable.setEnabled(false);
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(writes, 1);
    close(fds[1]);
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, 2);
    readable.setEnabled(false);
    close(fds[0]);
}

TEST_F(LeanDispatcherTest, DeleteLaterWaitsForTheNestedLoopAndNeedsNoWakeUp) {
    // Asked from a handler that then runs a nested loop: the object outlives the nested loop,
    // and the outer loop deletes it in its next pass, with nothing else to wake it.
    QPointer<QObject> object = new QObject;
    QEventLoop outer;
    QObject::connect(object, &QObject::destroyed, &outer, &QEventLoop::quit);
    bool aliveAfterNested = false;
    QTimer::singleShot(1, [&] {
        object->deleteLater();
        QEventLoop nested;
        QTimer::singleShot(20, &nested, &QEventLoop::quit);
        nested.exec();
        aliveAfterNested = !object.isNull();
    });
    EXPECT_TRUE(RunUntilQuit(outer));
    EXPECT_TRUE(aliveAfterNested);
    EXPECT_TRUE(object.isNull());
}

TEST_F(LeanDispatcherTest, ModalDialogInsideATimerHandler) {
    // A repeating timer's handler opens a modal dialog: inside it, the other timers keep firing,
    // the handler is not entered again, and the dialog's own timer closes it.
    int entered = 0;
    int depth = 0;
    int deepest = 0;
    int ticksInDialog = 0;
    QEventLoop loop;
    QTimer opener;
    opener.setTimerType(Qt::PreciseTimer);
    QObject::connect(&opener, &QTimer::timeout, [&] {
        ++entered;
        deepest = std::max(deepest, ++depth);
        QDialog dialog;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            if (++ticksInDialog == 10) dialog.accept();
        });
        ticker.start(2);
        dialog.setModal(true);
        const int result = dialog.exec();
        EXPECT_EQ(result, QDialog::Accepted);
        --depth;
        opener.stop();
        loop.quit();
    });
    opener.start(1);
    EXPECT_TRUE(RunUntilQuit(loop));
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(ticksInDialog, 10);
}

TEST_F(LeanDispatcherTest, AWaitingPassSignalsAboutToBlockAndEveryPassAwake) {
    int blocks = 0;
    int awakes = 0;
    auto* d = Dispatcher();
    const auto a = QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [&] { ++blocks; });
    const auto b = QObject::connect(d, &QAbstractEventDispatcher::awake, [&] { ++awakes; });
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(awakes, 3);
    EXPECT_EQ(blocks, 0);
    QTimer::singleShot(5, [] {});
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(10);
    while (guard.isActive()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_GE(blocks, 1);
    EXPECT_GE(awakes, 3 + blocks);
    QObject::disconnect(a);
    QObject::disconnect(b);
}

// Paints, and says when it was painted.
class PaintedWidget : public QWidget {
  public:
    std::function<void()> onPaint;

  protected:
    void paintEvent(QPaintEvent*) override {
        if (onPaint) onPaint();
    }
};

TEST_F(LeanDispatcherTest, WindowSystemEventsReachAWindowWhileTheLoopWaits) {
    // Showing a window asks the window system for it; its expose and the paint that follows
    // come back as window-system events, to a loop that does nothing but wait for them.
    PaintedWidget widget;
    widget.resize(120, 80);
    QEventLoop loop;
    int paints = 0;
    widget.onPaint = [&] {
        ++paints;
        loop.quit();
    };
    widget.show();
    EXPECT_TRUE(RunUntilQuit(loop));
    EXPECT_GE(paints, 1);
    ASSERT_NE(widget.windowHandle(), nullptr);
    EXPECT_TRUE(widget.windowHandle()->isExposed());

    widget.hide();
}

}  // namespace
}  // namespace qw::test
