// The progress bar of quirkwall-make on standard error: drawn only on a terminal, and only for
// work that takes longer than about a second.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>

namespace qw::cli {

class ProgressBar {
  public:
    using Seconds = std::function<double()>;

    // `total` units of work; `enabled` is false for --quiet or when `out` is no terminal.
    // `now` gives seconds on a steady clock (a test passes its own).
    ProgressBar(std::FILE* out, bool enabled, int total, Seconds now = SteadySeconds());
    ~ProgressBar();

    // One more unit done.
    void Advance();
    // Clears the bar from the terminal line, if it was drawn, so that a line of output can take
    // its place; the bar is drawn again below it at its next redraw.
    void Clear();
    // Clears the bar at the end of the work.
    void Finish() { Clear(); }

    bool shown() const { return shown_; }

    static constexpr double kShortestWork = 1.0;
    static constexpr double kFirstLook = 0.3;
    static constexpr double kRedrawEvery = 0.1;
    static constexpr int kBarWidth = 40;

  private:
    static Seconds SteadySeconds();
    void Draw();

    std::FILE* out_;
    bool enabled_;
    int total_;
    int done_ = 0;
    Seconds now_;
    double start_ = 0;
    double lastDrawn_ = -1;
    bool shown_ = false;
};

}  // namespace qw::cli
