// Signal settings the whole program runs with, made once at its start.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace qw {

// A file size limit (ulimit -f) would otherwise end the program with SIGXFSZ in the middle of a
// save, losing the maze; ignored, the write fails with EFBIG and the save reports it like any
// other failure to write.
void IgnoreFileSizeLimitSignal();

// SIGTERM, SIGHUP and SIGINT end the program as Quit does, instead of killing it where it
// stands (with a page half-sent and its temporary file left behind). The handler only writes
// the signal's number into a pipe; the interface thread reads it at its next pass of the event
// loop, wherever it waits (a pause of an operation, a print waiting on the print system, a
// message box), and calls `end`. While one lives, it is the only one.
class EndOnSignals : public QObject {
  public:
    explicit EndOnSignals(std::function<void()> end);
    // Puts back the handling the signals had before.
    ~EndOnSignals() override;
    EndOnSignals(const EndOnSignals&) = delete;
    EndOnSignals& operator=(const EndOnSignals&) = delete;

  private:
    void Arrived();

    std::function<void()> end_;
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace qw
