#include "bench/startup/first_paint.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>

namespace qw::bench {

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Waits for `pid` to end, at most `limitSeconds`; false when it is still running.
bool WaitForEnd(pid_t pid, double limitSeconds) {
    const auto start = Clock::now();
    while (SecondsSince(start) < limitSeconds) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || r < 0) return true;
        usleep(1000);
    }
    return false;
}

// Windows come and go while they are watched (and input-only windows take no damage record):
// the errors that causes are expected, and must not end the benchmark.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    if (!WaitForEnd(pid, 2.0)) {
        kill(pid, SIGKILL);
        WaitForEnd(pid, 2.0);
    }
}

}  // namespace

PrivateXServer::PrivateXServer() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        // A benchmark that ends without stopping its server (killed, or its output cut off)
        // takes the server with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(pipeFds[0]);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        const std::string fd = std::to_string(pipeFds[1]);
        // -noreset: the server stays as it is when the benchmark's last connection closes
        // between two starts, so that no start meets a server still resetting itself.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    if (pid_ < 0) {
        close(pipeFds[0]);
        return;
    }
    // The server writes its display number once it accepts connections.
    std::string number;
    char c = 0;
    pollfd fd{pipeFds[0], POLLIN, 0};
    while (poll(&fd, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (!number.empty()) display_ = ":" + number;
}

PrivateXServer::~PrivateXServer() {
    if (pid_ > 0) Stop(pid_);
}

std::optional<FirstPaint> TimeToFirstPaint(const std::string& display,
                                           const std::vector<std::string>& argv,
                                           const std::string& workingDir, double limitSeconds) {
    Display* x = XOpenDisplay(display.c_str());
    if (!x) return std::nullopt;
    XSetErrorHandler(IgnoreError);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(x, &damageEvent, &damageError)) {
        XCloseDisplay(x);
        return std::nullopt;
    }
    const Window root = DefaultRootWindow(x);
    XSelectInput(x, root, SubstructureNotifyMask);
    XSync(x, False);

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (chdir(workingDir.c_str()) != 0) _exit(126);
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        // No session bus: without one, Qt would start a bus daemon of its own on the private
        // display, and leave it behind. Both programs timed go without it alike.
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }

    // Every window made on the root gets a damage record as it is made, before it can be
    // mapped, so that its first drawing cannot be missed; the first window mapped is the one
    // timed. Windows without a background (as Qt makes them) get no drawing from the server
    // when mapped, so the first damage is the program's own paint.
    std::map<Window, Damage> damages;
    // Where each window is, from the events of its making and moving (no round trip to ask).
    std::map<Window, std::pair<int, int>> places;
    Window timed = 0;
    double mapped = 0;
    std::optional<FirstPaint> result;
    while (pid > 0 && SecondsSince(start) < limitSeconds) {
        if (result && SecondsSince(start) - result->settledSeconds >= kSettledSeconds) break;
        if (!XPending(x)) {
            pollfd fd{ConnectionNumber(x), POLLIN, 0};
            poll(&fd, 1, 5);
            continue;
        }
        XEvent e;
        XNextEvent(x, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == root) {
            damages[e.xcreatewindow.window] =
                XDamageCreate(x, e.xcreatewindow.window, XDamageReportNonEmpty);
            places[e.xcreatewindow.window] = {e.xcreatewindow.x, e.xcreatewindow.y};
            XFlush(x);
        } else if (e.type == ConfigureNotify) {
            places[e.xconfigure.window] = {e.xconfigure.x, e.xconfigure.y};
        } else if (e.type == MapNotify && timed == 0 && damages.count(e.xmap.window)) {
            timed = e.xmap.window;
            mapped = SecondsSince(start);
        } else if (e.type == damageEvent + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            // Every drawing is taken off the record at once, so that the next one is told too.
            XDamageSubtract(x, d.damage, None, None);
            if (timed != 0 && d.drawable == timed) {
                const double now = SecondsSince(start);
                if (result) {
                    result->settledSeconds = now;
                } else {
                    const auto [left, top] = places[timed];
                    result = FirstPaint{now,  mapped, now, d.geometry.width, d.geometry.height,
                                        left, top};
                }
            }
        }
    }
    if (pid > 0) Stop(pid);
    for (const auto& [window, damage] : damages) XDamageDestroy(x, damage);
    XSync(x, False);
    XCloseDisplay(x);
    return result;
}

}  // namespace qw::bench
