// What the X server holds, read over a connection of the test's own: window contents sampled
// from another thread while the program runs, and window properties.
#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace qw::test {

// How long a test waits for a window to answer what was asked of it through the X server (a
// close, a map); generous, for a busy machine.
inline constexpr std::chrono::milliseconds kWindowAnswerWait{10000};

class X11Connection {
  public:
    X11Connection() : c_(xcb_connect(nullptr, nullptr)) {}
    ~X11Connection() { xcb_disconnect(c_); }
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    bool ok() const { return xcb_connection_has_error(c_) == 0; }

    // The pixels of `area` of window `window`, 0xRRGGBB each, row by row; empty when the
    // server gives none.
    std::vector<std::uint32_t> Pixels(xcb_window_t window, QRect area) const {
        xcb_get_image_cookie_t cookie =
            xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(area.x()),
                          static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                          static_cast<uint16_t>(area.height()), ~0u);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(c_, cookie, nullptr), &std::free);
        std::vector<std::uint32_t> out;
        const std::size_t count = static_cast<std::size_t>(area.width() * area.height());
        // A 24-bit screen keeps 32 bits a pixel.
        if (!reply || reply->depth != 24 ||
            static_cast<std::size_t>(xcb_get_image_data_length(reply.get())) < count * 4)
            return out;
        const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
        out.reserve(count);
        for (std::size_t i = 0; i < count; ++i) out.push_back(data[i] & 0xFFFFFFu);
        return out;
    }

    // The 32-bit items of property `name` of `window`; nothing when it is not set.
    std::optional<std::vector<std::uint32_t>> Property(xcb_window_t window,
                                                       const std::string& name) const {
        xcb_intern_atom_cookie_t ac =
            xcb_intern_atom(c_, 1, static_cast<uint16_t>(name.size()), name.c_str());
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(c_, ac, nullptr), &std::free);
        if (!atom || atom->atom == XCB_ATOM_NONE) return std::nullopt;
        xcb_get_property_cookie_t pc =
            xcb_get_property(c_, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(c_, pc, nullptr), &std::free);
        if (!reply || reply->format != 32 || reply->type == XCB_ATOM_NONE) return std::nullopt;
        const auto* items = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        const int n = xcb_get_property_value_length(reply.get()) / 4;
        return std::vector<std::uint32_t>(items, items + n);
    }

    // Asks `window` to close, as a window manager does when its close box is used. Returns once
    // the server has handled the request: a connection closed right after its flush may lose a
    // message still on its way.
    void AskToClose(xcb_window_t window) const {
        SendMessage(window, Atom("WM_PROTOCOLS"), Atom("WM_DELETE_WINDOW"));
    }

    // Sends `window` a message of the tests' own carrying `value` (ServerMark below), once the
    // server has handled everything asked before.
    void SendMark(xcb_window_t window, std::uint32_t value) const {
        SendMessage(window, MarkAtom(), value);
    }
    xcb_atom_t MarkAtom() const { return Atom("_QW_TEST_MARK"); }

    // Whether `window` is mapped and viewable now, as the server holds it.
    bool Viewable(xcb_window_t window) const {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, window), nullptr),
            &std::free);
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // From now on the windows mapped and unmapped on the screen's root (every top-level
    // window while no window manager runs) are told to this connection, in the server's order.
    // Returns once the server watches: the program's own connection may otherwise have a
    // change of its windows handled first.
    void WatchTopLevelMapping() const {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root, XCB_CW_EVENT_MASK, &mask);
        RoundTrip();
    }

    struct MapChange {
        xcb_window_t window;
        bool mapped;  // else unmapped
    };
    // The map changes told since the last call, in order.
    std::vector<MapChange> MapChanges() const {
        std::vector<MapChange> out;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
            switch (event->response_type & ~0x80) {
                case XCB_MAP_NOTIFY:
                    out.push_back({reinterpret_cast<xcb_map_notify_event_t*>(event)->window, true});
                    break;
                case XCB_UNMAP_NOTIFY:
                    out.push_back(
                        {reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window, false});
                    break;
                default:
                    break;
            }
            std::free(event);
        }
        return out;
    }

  private:
    // A client message of `type` to `window` with `value` first in its data, as window managers
    // send them; returns once the server has handled it.
    void SendMessage(xcb_window_t window, xcb_atom_t type, std::uint32_t value) const {
        RoundTrip();
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = type;
        event.data.data32[0] = value;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
        RoundTrip();
    }

    // Sends what is queued and waits for the server's answer to one request, by which time it
    // has handled all of them.
    void RoundTrip() const {
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }

    xcb_atom_t Atom(const std::string& name) const {
        xcb_intern_atom_cookie_t ac =
            xcb_intern_atom(c_, 0, static_cast<uint16_t>(name.size()), name.c_str());
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(c_, ac, nullptr), &std::free);
        return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_connection_t* c_;
};

// The pixels of a picture as the X server gives them back.
inline std::vector<std::uint32_t> PixelsOf(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) out.push_back(rgb.pixel(x, y) & 0xFFFFFFu);
    return out;
}

// Grabs one area of a window again and again, about every `period`, from a thread of its own,
// as a screen refreshing at that rate would show it, and counts the grabs that show each of
// the pictures it looks for. `mark` names what the program does meanwhile (-1: nothing that
// counts); each picture's count is kept per mark.
class ScreenSampler {
  public:
    static constexpr int kMarks = 16;

    ScreenSampler(xcb_window_t window, QRect area, std::vector<std::vector<std::uint32_t>> pictures,
                  std::chrono::microseconds period)
        : window_(window), area_(area), pictures_(std::move(pictures)), period_(period) {
        counts_ = std::vector<std::atomic<int>>(pictures_.size() * kMarks);
        thread_ = std::thread([this] { Run(); });
    }
    ~ScreenSampler() {
        stop_ = true;
        thread_.join();
    }
    ScreenSampler(const ScreenSampler&) = delete;
    ScreenSampler& operator=(const ScreenSampler&) = delete;

    std::atomic<int> mark{-1};
    int Count(std::size_t picture, int atMark) const {
        return counts_[picture * kMarks + static_cast<std::size_t>(atMark)];
    }
    int grabs() const { return grabs_; }

  private:
    void Run() {
        X11Connection x;
        if (!x.ok()) return;
        auto next = std::chrono::steady_clock::now();
        while (!stop_) {
            const int m = mark;
            const std::vector<std::uint32_t> seen = x.Pixels(window_, area_);
            ++grabs_;
            for (std::size_t p = 0; p < pictures_.size(); ++p)
                if (m >= 0 && m < kMarks && seen == pictures_[p])
                    ++counts_[p * kMarks + static_cast<std::size_t>(m)];
            next += period_;
            std::this_thread::sleep_until(next);
        }
    }

    xcb_window_t window_;
    QRect area_;
    std::vector<std::vector<std::uint32_t>> pictures_;
    std::chrono::microseconds period_;
    std::vector<std::atomic<int>> counts_;
    std::atomic<bool> stop_{false};
    std::atomic<int> grabs_{0};
    std::thread thread_;
};

// Waits until the program has taken in every event the X server sent it before the wait began
// (input of the server's test extension, say): a mark sent to one of its windows comes to it
// after those, and is watched for among the events the program handles.
class ServerMark : public QAbstractNativeEventFilter {
  public:
    ServerMark() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~ServerMark() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    ServerMark(const ServerMark&) = delete;
    ServerMark& operator=(const ServerMark&) = delete;

    // Whether the mark came back to `window` within `limit`, events handled meanwhile.
    bool PassedThrough(xcb_window_t window, std::chrono::milliseconds limit) {
        X11Connection x;
        if (!x.ok()) return false;
        markAtom_ = x.MarkAtom();
        const std::uint32_t value = ++sent_;
        x.SendMark(window, value);
        const QDeadlineTimer deadline(limit);
        while (seen_ != value && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            if (seen_ != value) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return seen_ == value;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE) return false;
        const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (markAtom_ == XCB_ATOM_NONE || m->type != markAtom_) return false;
        seen_ = m->data.data32[0];
        return true;
    }

  private:
    std::uint32_t sent_ = 0;
    std::uint32_t seen_ = 0;
    xcb_atom_t markAtom_ = XCB_ATOM_NONE;
};

inline xcb_window_t WindowId(const QWidget& w) { return static_cast<xcb_window_t>(w.winId()); }

}  // namespace qw::test
