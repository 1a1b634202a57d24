// Work items made on several threads and handed out in their order: item i is made by
// make(i) on whichever worker is free, at most `window` items ahead of the one handed out
// last, so memory stays the same for any count of items. With one job, or where no thread can
// be started, each item is made on the calling thread when it is asked for.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace qw::cli {

// The processors this process may run on (at least 1).
int AvailableProcessors();

template <typename T>
class OrderedWork {
  public:
    using Make = std::function<T(std::size_t)>;

    OrderedWork(std::size_t count, int jobs, std::size_t window, Make make)
        : count_(count), window_(std::max<std::size_t>(1, window)), make_(std::move(make)) {
        if (jobs <= 1) return;
        slots_.resize(window_);
        // Room for every worker first: a thread already started must never be left unjoined by
        // a failure of the vector's growth.
        workers_.reserve(static_cast<std::size_t>(jobs));
        for (int j = 0; j < jobs; ++j) {
            // A thread that cannot be started (no room for its stack or its state) leaves the
            // work to those that could, or to the calling thread.
            try {
                workers_.emplace_back([this] { Work(); });
            } catch (const std::system_error&) {
                break;
            } catch (const std::bad_alloc&) {
                break;
            }
        }
    }

    ~OrderedWork() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        for (std::thread& t : workers_) t.join();
    }

    OrderedWork(const OrderedWork&) = delete;
    OrderedWork& operator=(const OrderedWork&) = delete;

    // Item number `next` in order; a failure of its making (an exception) is thrown here.
    T Next() {
        const std::size_t index = handedOut_++;
        if (workers_.empty()) return make_(index);
        Slot& slot = slots_[index % window_];
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return slot.done; });
        std::optional<T> item = std::move(slot.item);
        const std::exception_ptr failure = slot.failure;
        slot = Slot{};
        ++released_;
        lock.unlock();
        changed_.notify_all();
        if (failure) std::rethrow_exception(failure);
        return std::move(*item);
    }

  private:
    struct Slot {
        bool done = false;
        std::optional<T> item;
        std::exception_ptr failure;
    };

    void Work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] {
                return stopping_ || claimed_ == count_ || claimed_ < released_ + window_;
            });
            if (stopping_ || claimed_ == count_) return;
            const std::size_t index = claimed_++;
            lock.unlock();
            std::optional<T> item;
            std::exception_ptr failure;
            try {
                item.emplace(make_(index));
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            Slot& slot = slots_[index % window_];
            slot.item = std::move(item);
            slot.failure = failure;
            slot.done = true;
            changed_.notify_all();
        }
    }

    const std::size_t count_;
    const std::size_t window_;
    const Make make_;
    std::vector<Slot> slots_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopping_ = false;
    // Items given to workers, items taken back by Next (guarded by mutex_), items asked for.
    std::size_t claimed_ = 0;
    std::size_t released_ = 0;
    std::size_t handedOut_ = 0;
};

}  // namespace qw::cli
