// The window system's events as the platform plugin hands them over. The one place that uses
// Qt's platform interfaces (QPA), which Qt keeps out of its public API.
#pragma once

#include <QEventLoop>
#include <memory>

class QAbstractEventDispatcher;

namespace qw {

class PlatformEvents {
  public:
    PlatformEvents();
    ~PlatformEvents();
    PlatformEvents(const PlatformEvents&) = delete;
    PlatformEvents& operator=(const PlatformEvents&) = delete;

    // Delivers the events the platform has queued (and, where the platform reads them in a pass
    // of its own, reads them first). Returns whether any was delivered. Does nothing before the
    // platform exists, or in a program without one.
    bool Deliver(QEventLoop::ProcessEventsFlags flags);
    // Sends what the connection to the window system holds back; cheap when nothing is.
    void Flush();

  private:
    enum class Kind {
        NotYet,       // no platform yet
        QueueOnly,    // its events are queued for the GUI and only need delivering
        PlatformPass  // the platform's own dispatcher reads them in its pass
    };
    bool Attach();

    Kind kind_ = Kind::NotYet;
    std::unique_ptr<QAbstractEventDispatcher> platformPass_;
    void* x11_ = nullptr;  // the X connection, when the platform is X11
};

}  // namespace qw
