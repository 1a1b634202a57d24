#include "cli/progress_bar.h"

#include <string>

namespace qw::cli {

ProgressBar::Seconds ProgressBar::SteadySeconds() {
    return [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

ProgressBar::ProgressBar(std::FILE* out, bool enabled, int total, Seconds now)
    : out_(out), enabled_(enabled && total > 0), total_(total), now_(std::move(now)) {
    if (enabled_) start_ = now_();
}

ProgressBar::~ProgressBar() { Finish(); }

void ProgressBar::Advance() {
    ++done_;
    if (!enabled_ || done_ >= total_) return;
    const double t = now_();
    const double elapsed = t - start_;
    if (!shown_ && lastDrawn_ >= 0) {
        // Cleared for output: drawn again at its pace.
        if (t - lastDrawn_ < kRedrawEvery) return;
    } else if (!shown_) {
        // Shown once the work is seen to take longer than about a second in all: after a first
        // look, judged by the pace so far; in any case once a second has gone by.
        if (elapsed < kFirstLook) return;
        const double expected = elapsed / done_ * total_;
        if (expected < kShortestWork && elapsed < kShortestWork) return;
    } else if (t - lastDrawn_ < kRedrawEvery) {
        return;
    }
    lastDrawn_ = t;
    Draw();
}

void ProgressBar::Draw() {
    const int filled = total_ > 0 ? done_ * kBarWidth / total_ : 0;
    std::string bar = "\r[";
    bar.append(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(kBarWidth - filled), ' ');
    bar += "] " + std::to_string(done_) + "/" + std::to_string(total_);
    std::fputs(bar.c_str(), out_);
    std::fflush(out_);
    shown_ = true;
}

void ProgressBar::Clear() {
    if (!shown_) return;
    std::string blank = "\r";
    blank.append(static_cast<std::size_t>(kBarWidth + 24), ' ');
    blank += "\r";
    std::fputs(blank.c_str(), out_);
    std::fflush(out_);
    shown_ = false;
}

}  // namespace qw::cli
