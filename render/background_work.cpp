#include "render/background_work.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace qw {

namespace {

// How often the interface thread looks whether the work is done.
constexpr int kPollMilliseconds = 5;
// How long the end of the program waits for work that was told to stop.
constexpr std::chrono::milliseconds kStopWait{2000};

}  // namespace

BackgroundWork::~BackgroundWork() {
    for (Running& r : running_) r.task->cancel = true;
    const auto deadline = std::chrono::steady_clock::now() + kStopWait;
    for (Running& r : running_) {
        while (!r.task->done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollMilliseconds));
        // The task's state is shared with its thread, so a thread let go still finds it.
        if (r.task->done)
            r.thread.join();
        else
            r.thread.detach();
    }
}

void BackgroundWork::Start(std::shared_ptr<Task> task, std::function<void()> body) {
    Reap();
    std::thread thread([task, body = std::move(body)] {
        body();
        task->done = true;
    });
    running_.push_back({std::move(task), std::move(thread)});
}

bool BackgroundWork::WaitProcessingEvents(Task& task, std::chrono::milliseconds limit) {
    QElapsedTimer elapsed;
    elapsed.start();
    if (!task.done) {
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(kPollMilliseconds);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (task.done || abandoned_ || elapsed.elapsed() >= limit.count()) loop.quit();
        });
        poll.start();
        // Returns early too when the application is told to quit, which ends every loop.
        loop.exec();
    }
    if (task.done && !abandoned_) return true;
    task.cancel = true;
    return false;
}

void BackgroundWork::Abandon() {
    abandoned_ = true;
    for (Running& r : running_) r.task->cancel = true;
}

void BackgroundWork::Reap() {
    std::erase_if(running_, [](Running& r) {
        if (!r.task->done) return false;
        r.thread.join();
        return true;
    });
}

}  // namespace qw
