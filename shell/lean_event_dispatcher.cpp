/*
 * Runs a thread's Qt event loop on ppoll and an eventfd. Each pass of processEvents sends posted
 * events, polls sockets through Poll, fires due timers through ActivateTimers, and turns to
 * PlatformEvents for delivery only after a wake-up or when an earlier pass held input back. wakeUp
 * and interrupt talk to the pass through atomic flags, and the eventfd is written only while the
 * pass declares itself asleep. The notifier and timer lists have no lock, so registering from
 * another thread is refused.
 */
#include "shell/lean_event_dispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QThread>
#include <QTimerEvent>
#include <algorithm>
#include <cerrno>
#include <limits>

#include <sys/eventfd.h>
#include <unistd.h>

#include "shell/platform_events.h"

namespace qw {

namespace {

// What ppoll reports for each kind of notifier: a read notifier also hears of a closed or
// failed descriptor, as a read would return at once.
constexpr short kReadEvents = POLLIN | POLLHUP | POLLERR;
constexpr short kWriteEvents = POLLOUT | POLLERR;
constexpr short kExceptionEvents = POLLPRI;

short PollEventsOf(QSocketNotifier::Type type) {
    switch (type) {
        case QSocketNotifier::Read:
            return kReadEvents;
        case QSocketNotifier::Write:
            return kWriteEvents;
        case QSocketNotifier::Exception:
            return kExceptionEvents;
    }
    return 0;
}

// Splits a span into whole seconds and the rest: 1.5 s becomes tv_sec 1 and tv_nsec 500000000. The
// span must not be negative, or tv_nsec would be negative too; TimeToNextTimer passes only times
// still ahead.
timespec ToTimespec(std::chrono::nanoseconds span) {
    using namespace std::chrono;
    const auto s = duration_cast<seconds>(span);
    return timespec{static_cast<time_t>(s.count()), static_cast<long>((span - s).count())};
}

}  // namespace

LeanEventDispatcher::LeanEventDispatcher(QObject* parent)
    : QAbstractEventDispatcher(parent),
      wakeUpFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      platform_(std::make_unique<PlatformEvents>()) {
    // Without the eventfd nothing could end a sleep from another thread, so the program stops
    // here.
    if (wakeUpFd_ < 0) qFatal("LeanEventDispatcher: no eventfd for waking up (errno %d)", errno);
}

LeanEventDispatcher::~LeanEventDispatcher() {
    // The platform part goes first, while the descriptor that wakeUp may write to is still open.
    platform_.reset();
    close(wakeUpFd_);
}

bool LeanEventDispatcher::TakeWakeUp() {
    // Reading sets the eventfd's counter back to zero, so several wake-ups are taken as one. The
    // descriptor is non-blocking: with nothing to read the call fails at once and the result is
    // false.
    eventfd_t count = 0;
    return eventfd_read(wakeUpFd_, &count) == 0;
}

bool LeanEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
    interrupted_.store(false, std::memory_order_relaxed);
    emit awake();

    // A pass in the order of Qt's own dispatchers: posted events, sockets, timers, then the
    // window system's events (code that runs in a timer relies on it: a window shown in one
    // pass is not yet activated when the timers of that pass fire).
    bool woken = woken_.exchange(false, std::memory_order_acq_rel);
    // Deleting later waits for the event loop it was asked in to end, which wakes nobody: the
    // queue is looked at in every pass (a lock and a look when it is empty).
    QCoreApplication::sendPostedEvents();
    if (interrupted_.load(std::memory_order_relaxed)) return false;

    int delivered = 0;
    const bool withTimers = !(flags & QEventLoop::X11ExcludeTimers);
    const bool withSockets = !(flags & QEventLoop::ExcludeSocketNotifiers) && !notifiers_.empty();
    const timespec zero{};
    // Input held back by an earlier pass is already waiting and may cause no new wake-up, so a
    // pass that still has it to deliver must not sleep.
    if ((flags & QEventLoop::WaitForMoreEvents) && !woken && !inputHeldBack_) {
        emit aboutToBlock();
        platform_->Flush();
        timespec wait{};
        const bool timed = withTimers && TimeToNextTimer(wait);
        // A timer is already due: sockets get a look without waiting, and the timer fires below.
        if (timed && wait.tv_sec == 0 && wait.tv_nsec == 0) {
            if (withSockets) delivered += Poll(flags, &zero, false);
        } else {
            // Paired with wakeUp: either this thread sees the wake-up, or the waker sees it
            // sleeping and writes the eventfd.
            sleeping_.store(true, std::memory_order_seq_cst);
            if (!woken_.load(std::memory_order_seq_cst) &&
                !interrupted_.load(std::memory_order_seq_cst))
                delivered += Poll(flags, timed ? &wait : nullptr, true);
            sleeping_.store(false, std::memory_order_relaxed);
        }
        // A wake-up that ended the sleep counts for this pass, so the platform's events are
        // delivered now and not one pass later.
        woken = woken_.exchange(false, std::memory_order_acq_rel) || woken;
    } else if (withSockets) {
        delivered += Poll(flags, &zero, false);
    }
    if (withTimers && !timers_.empty()) delivered += ActivateTimers();
    if (woken || inputHeldBack_) {
        delivered += platform_->Deliver(flags);
        // Remembers that user input was left out of this delivery. The next pass then delivers
        // even without a wake-up, and the mark goes once a pass allows user input.
        inputHeldBack_ = (flags & QEventLoop::ExcludeUserInputEvents) != 0;
    }
    platform_->Flush();
    return delivered > 0;
}

// Polls the notifiers' sockets and, when blocking, the eventfd as well; returns how many notifiers
// were activated. A null timeout waits without limit. Entry i of pollFds_ belongs to entry i of
// notifiers_, which holds only until the first activation.
int LeanEventDispatcher::Poll(QEventLoop::ProcessEventsFlags flags, const timespec* timeout,
                              bool blocking) {
    const bool withSockets = !(flags & QEventLoop::ExcludeSocketNotifiers);
    pollFds_.clear();
    if (withSockets) {
        for (const Notifier& n : notifiers_)
            pollFds_.push_back(pollfd{static_cast<int>(n.notifier->socket()), n.events, 0});
    }
    const std::size_t sockets = pollFds_.size();
    if (blocking) pollFds_.push_back(pollfd{wakeUpFd_, POLLIN, 0});
    if (pollFds_.empty()) return 0;

    int ready;
    // A look without waiting is repeated after a signal. A blocking wait returns instead:
    // repeating it would start the full timeout again, whereas the next pass works out the time
    // left.
    do {
        ready = ppoll(pollFds_.data(), pollFds_.size(), timeout, nullptr);
    } while (ready < 0 && errno == EINTR && !blocking);
    if (ready <= 0) return 0;
    // The eventfd's entry follows the sockets, at index `sockets`. Its counter must be emptied, or
    // the next blocking poll would return at once.
    if (blocking && (pollFds_[sockets].revents & POLLIN)) TakeWakeUp();

    // The notifiers to activate are picked before any is: an activation may register or
    // unregister notifiers, or run a nested pass that polls again.
    std::vector<QSocketNotifier*> activate;
    for (std::size_t i = 0; i < sockets; ++i) {
        const short revents = pollFds_[i].revents;
        if (revents & POLLNVAL) {
            qWarning("QSocketNotifier: invalid socket %d, disabled", pollFds_[i].fd);
            continue;
        }
        // ppoll reports POLLHUP and POLLERR even when not asked for, so the result is masked:
        // POLLHUP alone does not activate a write notifier.
        if (revents & notifiers_[i].events) activate.push_back(notifiers_[i].notifier);
    }
    int activated = 0;
    for (QSocketNotifier* notifier : activate) {
        // An earlier activation may have unregistered and deleted this notifier, so its pointer is
        // only compared, not followed, until it is found in the list.
        const bool stillThere =
            std::any_of(notifiers_.begin(), notifiers_.end(),
                        [&](const Notifier& n) { return n.notifier == notifier; });
        if (!stillThere) continue;
        QEvent event(QEvent::SockAct);
        QCoreApplication::sendEvent(notifier, &event);
        ++activated;
    }
    return activated;
}

bool LeanEventDispatcher::TimeToNextTimer(timespec& wait) const {
    if (timers_.empty()) return false;
    Clock::time_point next = Clock::time_point::max();
    for (const Timer& t : timers_) {
        // A firing timer's handler is still running further up the stack, and ActivateTimers would
        // skip it; counting it here would end the sleep for nothing.
        if (!t.firing) next = std::min(next, t.due);
    }
    if (next == Clock::time_point::max()) return false;
    const Clock::time_point now = Clock::now();
    wait = next <= now ? timespec{} : ToTimespec(next - now);
    return true;
}

// The pointer goes into the vector and holds only until timers_ changes, so it must be looked up
// again after any handler has run.
LeanEventDispatcher::Timer* LeanEventDispatcher::FindTimer(int timerId) {
    const auto it = std::find_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.id == timerId; });
    return it == timers_.end() ? nullptr : &*it;
}

int LeanEventDispatcher::ActivateTimers() {
    const Clock::time_point now = Clock::now();
    struct Due {
        Clock::time_point due;
        std::uint64_t serial;
        int id;
    };
    // The due timers are copied by value because handlers may start or kill timers. One started by
    // a handler waits for a later pass, even with interval 0.
    std::vector<Due> due;
    for (const Timer& t : timers_) {
        if (t.due <= now && !t.firing) due.push_back(Due{t.due, t.serial, t.id});
    }
    if (due.empty()) return 0;
    // Earliest due first; timers due at the same time in the order they were started.
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.due != b.due ? a.due < b.due : a.serial < b.serial;
    });

    int fired = 0;
    for (const Due& d : due) {
        Timer* t = FindTimer(d.id);
        // Killed by an earlier handler, or killed and started again under the same id.
        if (!t || t->serial != d.serial || t->firing) continue;
        // The next due time is set before the handler runs and keeps to the original rhythm. With
        // interval 100 and due 1000, firing at 1030 gives 1100; firing at 1250 would give 1100,
        // already past, so it becomes 1350 and the missed turns are dropped.
        const auto interval = std::chrono::milliseconds(t->intervalMs);
        t->due += interval;
        if (t->due < now) t->due = now + interval;
        // Keeps a nested pass, run by the handler, from firing the same timer again inside itself.
        t->firing = true;
        QObject* object = t->object;
        const std::uint64_t serial = t->serial;
        QTimerEvent event(d.id);
        QCoreApplication::sendEvent(object, &event);
        ++fired;
        // The handler may have killed the timer or started another under the same id; only the one
        // with the same serial has its mark cleared.
        if (Timer* after = FindTimer(d.id); after && after->serial == serial) after->firing = false;
    }
    return fired;
}

void LeanEventDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
    Q_ASSERT(notifier);
    if (notifier->thread() != thread() || thread() != QThread::currentThread()) {
        qWarning("QSocketNotifier: socket notifiers cannot be enabled from another thread");
        return;
    }
    notifiers_.push_back(Notifier{notifier, PollEventsOf(notifier->type())});
}

void LeanEventDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
    std::erase_if(notifiers_, [&](const Notifier& n) { return n.notifier == notifier; });
}

void LeanEventDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType,
                                        QObject* object) {
    if (timerId < 1 || interval < 0 || !object) {
        qWarning("LeanEventDispatcher::registerTimer: invalid arguments");
        return;
    }
    if (object->thread() != thread() || thread() != QThread::currentThread()) {
        qWarning("QObject::startTimer: timers cannot be started from another thread");
        return;
    }
    const Clock::time_point due = Clock::now() + std::chrono::milliseconds(interval);
    // Ids can be used again after a timer is killed; the serial is what tells two timers with one
    // id apart.
    timers_.push_back(Timer{timerId, interval, timerType, object, due, nextSerial_++, false});
}

bool LeanEventDispatcher::unregisterTimer(int timerId) {
    return std::erase_if(timers_, [&](const Timer& t) { return t.id == timerId; }) > 0;
}

bool LeanEventDispatcher::unregisterTimers(QObject* object) {
    return std::erase_if(timers_, [&](const Timer& t) { return t.object == object; }) > 0;
}

QList<QAbstractEventDispatcher::TimerInfo> LeanEventDispatcher::registeredTimers(
    QObject* object) const {
    QList<TimerInfo> list;
    for (const Timer& t : timers_) {
        if (t.object == object)
            list.append(TimerInfo(
                t.id,
                static_cast<int>(std::min<qint64>(t.intervalMs, std::numeric_limits<int>::max())),
                t.type));
    }
    return list;
}

int LeanEventDispatcher::remainingTime(int timerId) {
    const Timer* t = FindTimer(timerId);
    if (!t) return -1;
    // Rounded up, so 0.2 ms left is reported as 1 and not as already due. An overdue timer gives
    // 0, an unknown id -1.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(t->due - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

void LeanEventDispatcher::wakeUp() {
    // The flag must be stored before sleeping_ is read. The other way round, this side could read
    // false just before the dispatcher finds no flag and goes to sleep.
    woken_.store(true, std::memory_order_seq_cst);
    if (sleeping_.load(std::memory_order_seq_cst)) eventfd_write(wakeUpFd_, 1);
}

void LeanEventDispatcher::interrupt() {
    interrupted_.store(true, std::memory_order_seq_cst);
    // The flag alone does not end a ppoll under way; the wake-up does.
    wakeUp();
}

}  // namespace qw
