/*
 * Runs the first operation inside the caller's own call and then drains there whatever its pauses
 * queued, with the busy flag held up through the whole drain.
 */
#include "shell/busy_guard.h"

#include <algorithm>
#include <utility>

namespace qw {

namespace {

// Leaves the busy state however the operations return.
class BusyScope {
  public:
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    bool& busy_;
};

}  // namespace

void BusyGuard::Run(Operation operation, Key key) {
    if (stopped_ || !operation) return;
    if (busy_) {
        if (!Waiting(key)) queue_.push_back({std::move(operation), key});
        return;
    }
    BusyScope scope(busy_);
    operation();
    while (!stopped_ && !queue_.empty()) {
        // Moved out and popped before it runs: the operation may queue more or call Stop(), which
        // clears the queue, and its key must no longer count as waiting.
        Operation next = std::move(queue_.front().operation);
        queue_.pop_front();
        next();
    }
}

bool BusyGuard::Waiting(Key key) const {
    if (key == kNoKey) return false;
    return std::any_of(queue_.begin(), queue_.end(),
                       [key](const Queued& q) { return q.key == key; });
}

void BusyGuard::Stop() {
    stopped_ = true;
    queue_.clear();
}

}  // namespace qw
