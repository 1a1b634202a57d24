#include "shell/process_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>

namespace qw {

namespace {

constexpr std::array kEndingSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe's end the handler writes to; -1 while nothing listens.
volatile sig_atomic_t gSignalPipe = -1;
struct sigaction gPrevious[kEndingSignals.size()];

// Nothing but async-signal-safe calls: one write of one byte, errno kept as it was.
extern "C" void NoteSignal(int number) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    if (gSignalPipe >= 0) {
        // A full pipe already holds a signal to act on: a byte that does not fit is not needed.
        const ssize_t written = write(gSignalPipe, &byte, 1);
        static_cast<void>(written);
    }
    errno = saved;
}

}  // namespace

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

EndOnSignals::EndOnSignals(std::function<void()> end) : end_(std::move(end)) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Arrived(); });
    gSignalPipe = pipe_[1];
    struct sigaction action = {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        sigaction(kEndingSignals[i], &action, &gPrevious[i]);
}

EndOnSignals::~EndOnSignals() {
    if (!notifier_) return;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        sigaction(kEndingSignals[i], &gPrevious[i], nullptr);
    gSignalPipe = -1;
    delete notifier_;
    close(pipe_[0]);
    close(pipe_[1]);
}

void EndOnSignals::Arrived() {
    unsigned char bytes[64];
    while (read(pipe_[0], bytes, sizeof bytes) > 0) {
    }
    if (end_) end_();
}

}  // namespace qw
