// The one rule for commands that arrive while another command is under way.
//
// Everything runs on the interface thread, but a running operation (a build, InitializeGrid,
// a solution search, printing, saving) pauses in YieldEvents, and the windows stay live during
// those pauses, so a second command can be delivered in the middle of the first one. If it ran
// there, it could find or leave the grid reallocated, reset or half-initialised under the
// operation that is paused.
//
// The rule: an operation that reads or changes the maze runs only when no other one is under
// way. A command that arrives while one is running is not run inside it and not dropped: it is
// queued and carried out, in order of arrival, as soon as the running operation has returned.
// Its guard is checked when it is carried out, so it acts on the state the finished operation
// left behind (Show Solution given during a build shows the solution of the new maze; Exit
// given during a build ends the program once the build is done). After Stop() (the program has
// ended) nothing more is run and the queue is dropped.
//
// Operations never run inside one another, so however many commands arrive, the pauses nest
// no deeper than one operation's. An operation may carry a key that says what it does: one that
// arrives while an operation with the same key is still waiting in the queue is the same
// request again and is merged into it, so a flood of repeated clicks waits as one.
//
// Commands that only open a window, and the scroll bars and Cancel of the Dimensions dialog,
// touch no maze data and run at once. How a toolbar press (click, press animation, command)
// uses the guard is the command table's business.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace qw {

class BusyGuard {
  public:
    using Operation = std::function<void()>;
    // What an operation does, for merging repeats; kNoKey is never merged.
    using Key = int;
    static constexpr Key kNoKey = -1;

    // Runs `operation` now when nothing is under way, then every operation queued meanwhile;
    // while something is under way, queues it instead, unless an operation with the same key
    // is waiting already.
    void Run(Operation operation, Key key = kNoKey);

    bool busy() const { return busy_; }
    std::size_t pending() const { return queue_.size(); }
    // True while an operation with `key` waits in the queue.
    bool Waiting(Key key) const;

    // The program has ended: drops what is queued and refuses everything from now on.
    void Stop();
    bool stopped() const { return stopped_; }

  private:
    struct Queued {
        Operation operation;
        Key key;
    };

    bool busy_ = false;
    bool stopped_ = false;
    std::deque<Queued> queue_;
};

}  // namespace qw
