// Times a program from its start to the first paint of its first window, on an X server of the
// benchmark's own.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace qw::bench {

// A private X server (Xvfb on a free display, no window manager), stopped with the object.
class PrivateXServer {
  public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    // ":N", or empty when the server did not start.
    const std::string& display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

struct FirstPaint {
    double seconds = 0;        // from just before the program was started to its first paint
    double mappedSeconds = 0;  // to the window's mapping
    // To the last drawing into that window before it stayed unchanged for kSettledSeconds: the
    // window complete, where a program draws parts of its first window after its first paint.
    double settledSeconds = 0;
    int width = 0;  // the size of the window painted
    int height = 0;
    int x = 0;  // its place on the screen, as last configured before its first paint
    int y = 0;
};

// How long a window must stay undrawn after a drawing for that drawing to count as its last.
inline constexpr double kSettledSeconds = 0.15;

// Starts `argv` (argv[0] the program's path) in `workingDir` on `display`, waits for the first
// top-level window it maps, for the first drawing into that window and for the window to settle,
// then ends the program.
// Empty when no window was painted within `limitSeconds`.
std::optional<FirstPaint> TimeToFirstPaint(const std::string& display,
                                           const std::vector<std::string>& argv,
                                           const std::string& workingDir, double limitSeconds);

}  // namespace qw::bench
