/*
 * Finds out by trial connections, guided by the command line and the environment, whether a
 * graphical display will answer. UnreachableDisplayMessage walks the list from PlatformsToTry and
 * stops at the first platform that connects or that it does not probe; each one that fails adds
 * its description to a single sentence. The probes close what they open before returning, and the
 * environment is read anew on each call.
 */
#include "platform/display_check.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace qw {

namespace {

// The value of the environment variable `name`; empty when it is not set.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value given to the command-line option `option` (Qt reads "-option value", also with two
// dashes); empty when it is not given.
std::string OptionValue(int argc, char** argv, std::string_view option) {
    // Stops one short of the end, so an option that comes last without a value counts as not
    // given. The first match wins.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view arg = argv[i];
        // Dropping one dash makes "--platform" match like "-platform", while "---platform" still
        // does not.
        if (arg.substr(0, 2) == "--") arg.remove_prefix(1);
        if (!arg.empty() && arg.front() == '-' && arg.substr(1) == option) return argv[i + 1];
    }
    return "";
}

std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    std::size_t from = 0;
    // Empty items are dropped: "a;;b" gives "a" and "b", and ";" gives an empty list. After the
    // last separator, find returns npos, min turns that into the list's size, and `from` then
    // passes it and ends the loop.
    while (from <= list.size()) {
        const std::size_t end = std::min(list.find(';', from), list.size());
        if (end > from) items.push_back(list.substr(from, end - from));
        from = end + 1;
    }
    return items;
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

std::vector<std::string> PlatformsToTry(int argc, char** argv) {
    std::string chosen = OptionValue(argc, argv, "platform");
    if (chosen.empty()) chosen = Environment("QT_QPA_PLATFORM");
    if (!chosen.empty()) return SplitList(chosen);
    std::vector<std::string> platforms;
    if (!Environment("WAYLAND_DISPLAY").empty() || Environment("XDG_SESSION_TYPE") == "wayland")
        platforms.push_back("wayland");
    platforms.push_back("xcb");
    return platforms;
}

bool XDisplayReachable(const std::string& name) {
    if (name.empty()) return false;
    xcb_connection_t* connection = xcb_connect(name.c_str(), nullptr);
    // xcb_connect returns a connection object even when it fails, so the error is asked for
    // separately and the object is released either way.
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

bool WaylandDisplayReachable(const std::string& name) {
    std::string path = name;
    if (path.empty() || path.front() != '/') {
        const std::string runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.empty()) return false;
        path = runtime + "/" + (name.empty() ? "wayland-0" : name);
    }
    sockaddr_un address{};
    // The copy below includes the terminating null, so with Linux's 108-byte sun_path a path of
    // 107 characters fits and one of 108 is refused.
    if (path.size() >= sizeof(address.sun_path)) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Connecting, unlike a look for the socket file, also rules out a file left behind by a
    // compositor that has ended.
    const bool reached =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return reached;
}

std::optional<std::string> UnreachableDisplayMessage(int argc, char** argv,
                                                     std::string* answeringXDisplay) {
    std::string tried;
    for (const std::string& platform : PlatformsToTry(argc, argv)) {
        std::string what;
        // Matched by prefix, so a name with a suffix, such as "wayland-egl", is probed too.
        if (StartsWith(platform, "xcb")) {
            std::string name = OptionValue(argc, argv, "display");
            if (name.empty()) name = Environment("DISPLAY");
            if (XDisplayReachable(name)) {
                if (answeringXDisplay) *answeringXDisplay = name;
                return std::nullopt;
            }
            what = name.empty() ? "the X display that DISPLAY names, but DISPLAY is not set"
                                : "the X display " + Quoted(name);
        } else if (StartsWith(platform, "wayland")) {
            // A compositor that handed over its connection already is there.
            if (!Environment("WAYLAND_SOCKET").empty()) return std::nullopt;
            const std::string name = Environment("WAYLAND_DISPLAY");
            if (WaylandDisplayReachable(name)) return std::nullopt;
            what = "the Wayland display " + Quoted(name.empty() ? "wayland-0" : name);
        } else {
            // Offscreen, framebuffer and the like: Qt finds out for itself.
            return std::nullopt;
        }
        tried += (tried.empty() ? "" : " and ") + what;
    }
    // Each pass of the loop returns or adds to `tried`, so it is empty only when the list was, as
    // for QT_QPA_PLATFORM=";".
    if (tried.empty()) return std::nullopt;
    return "Quirkwall needs a graphical display, and none could be reached: it tried " + tried +
           ".";
}

}  // namespace qw
