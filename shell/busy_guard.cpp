#include "shell/busy_guard.h"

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

void BusyGuard::Run(Operation operation) {
    if (stopped_ || !operation) return;
    if (busy_) {
        queue_.push_back(std::move(operation));
        return;
    }
    BusyScope scope(busy_);
    operation();
    while (!stopped_ && !queue_.empty()) {
        Operation next = std::move(queue_.front());
        queue_.pop_front();
        next();
    }
}

void BusyGuard::Stop() {
    stopped_ = true;
    queue_.clear();
}

}  // namespace qw
