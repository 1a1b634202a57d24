// The main thread's event dispatcher: in each pass it does what the program needs and no more.
//
// A pass (processEvents) signals awake, delivers posted events, activates the ready socket
// notifiers and the due timers, and last, only when something woke the dispatcher since the last
// pass, delivers the window system's events. Socket notifiers are polled only while any is
// registered, and the clock is read only while any timer runs. A pass that
// finds nothing pending therefore makes no system call at all. Blocking (WaitForMoreEvents)
// signals aboutToBlock and waits in ppoll on an eventfd, the registered sockets and the next
// timer's due time.
//
// Timers of every type fire at their exact due time or after it, never before (a precise timer
// is what the coarser types promise at the least); a repeating timer that fell behind is due an
// interval after it fired. A timer started during a pass fires in a later pass, and a timer
// whose handler is still running (inside a nested event loop) is not fired again.
#pragma once

#include <QAbstractEventDispatcher>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include <poll.h>

namespace qw {

class PlatformEvents;

class LeanEventDispatcher : public QAbstractEventDispatcher {
    Q_OBJECT
  public:
    explicit LeanEventDispatcher(QObject* parent = nullptr);
    ~LeanEventDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;

    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;

    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                       QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;

    void wakeUp() override;
    void interrupt() override;

  private:
    using Clock = std::chrono::steady_clock;

    struct Timer {
        int id;
        qint64 intervalMs;
        Qt::TimerType type;
        QObject* object;
        Clock::time_point due;
        std::uint64_t serial;  // order of registration, to tell timers started during a pass
        bool firing;           // its handler is running
    };

    // Takes the wake-up's count off the eventfd; returns whether one had been written.
    bool TakeWakeUp();
    // Polls the sockets (and, when blocking, the wake-up) for at most `timeout` (null: no limit;
    // zero: a look only). Activates the ready notifiers; returns how many.
    int Poll(QEventLoop::ProcessEventsFlags flags, const timespec* timeout, bool blocking);
    int ActivateTimers();
    // The time until the next timer is due: zero when one is due, null when none runs.
    bool TimeToNextTimer(timespec& wait) const;
    Timer* FindTimer(int timerId);

    int wakeUpFd_ = -1;
    std::atomic<bool> woken_{true};  // the first pass looks at everything
    std::atomic<bool> sleeping_{false};
    std::atomic<bool> interrupted_{false};
    // Window-system events were held back by ExcludeUserInputEvents and wait for a later pass.
    bool inputHeldBack_ = false;

    std::vector<Timer> timers_;
    std::uint64_t nextSerial_ = 0;

    struct Notifier {
        QSocketNotifier* notifier;
        short events;
    };
    std::vector<Notifier> notifiers_;
    std::vector<pollfd> pollFds_;

    std::unique_ptr<PlatformEvents> platform_;
};

}  // namespace qw
