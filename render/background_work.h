// Blocking work (a wait on the print system) run on a thread of its own, while the interface
// thread goes on handling the window events: the windows stay painted and commands keep
// arriving (the busy guard queues them), and the wait ends at a time limit whatever the work
// does.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace qw {

class BackgroundWork {
  public:
    BackgroundWork() = default;
    // Tells what still runs to stop and waits a moment for it; what does not stop by then is
    // let go.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Runs `work` on a new thread and handles the window events until it has returned or
    // `limit` has passed. Returns its result, or nullopt at the limit or once abandoned; the
    // work's cancel flag is then set, and it is expected to return soon.
    template <typename R>
    std::optional<R> Run(std::function<R(const std::atomic<bool>& cancel)> work,
                         std::chrono::milliseconds limit) {
        if (abandoned_) return std::nullopt;
        auto task = std::make_shared<TaskOf<R>>();
        Start(task, [task, work = std::move(work)] { task->result = work(task->cancel); });
        if (!WaitProcessingEvents(*task, limit)) return std::nullopt;
        return std::move(task->result);
    }

    // Ends the wait under way at once, as if its limit had passed, tells its work to stop, and
    // runs nothing more: the program is ending.
    void Abandon();

  private:
    struct Task {
        std::atomic<bool> cancel{false};
        std::atomic<bool> done{false};
    };
    template <typename R>
    struct TaskOf : Task {
        std::optional<R> result;
    };
    struct Running {
        std::shared_ptr<Task> task;
        std::thread thread;
    };

    void Start(std::shared_ptr<Task> task, std::function<void()> body);
    // True when the task is done; false at the limit or once abandoned, with its cancel flag
    // set.
    bool WaitProcessingEvents(Task& task, std::chrono::milliseconds limit);
    // Joins the threads whose work has returned.
    void Reap();

    std::vector<Running> running_;
    bool abandoned_ = false;
};

}  // namespace qw
