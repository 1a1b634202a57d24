// Test double for the window effects: keeps every call as one line of text, in order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/effects.h"
#include "engine/random.h"

namespace qw::test {

class EffectsRecorder : public Effects {
  public:
    // Lines look like "status: <text>", "show progress", "close progress",
    // "label height: <text>", "pointer hourglass", "pointer default", "yield 76", "draw maze".
    std::vector<std::string> calls;
    // Runs inside DrawMaze(), after "draw maze" is recorded; a test can plug a real drawing.
    std::function<void()> onDrawMaze;
    // Runs inside YieldEvents(n), after the call is recorded: stands for events arriving.
    std::function<void(int)> onYield;

    void SetStatus(const std::string& text) override {
        status_ = text;
        calls.push_back("status: " + text);
    }
    std::string Status() const override { return status_; }
    void ShowProgress() override { calls.push_back("show progress"); }
    void CloseProgress() override { calls.push_back("close progress"); }
    void SetLabel(InfoLabel label, const std::string& text) override {
        const char* name = label == InfoLabel::Width    ? "width"
                           : label == InfoLabel::Height ? "height"
                                                        : "time";
        calls.push_back(std::string("label ") + name + ": " + text);
    }
    void SetPointer(Pointer p) override {
        calls.push_back(p == Pointer::Hourglass ? "pointer hourglass" : "pointer default");
    }
    void YieldEvents(int passes) override {
        calls.push_back("yield " + std::to_string(passes));
        if (onYield) onYield(passes);
    }
    void DrawMaze() override {
        calls.push_back("draw maze");
        if (onDrawMaze) onDrawMaze();
    }

    // The calls that start with `prefix`, in order.
    std::vector<std::string> Matching(const std::string& prefix) const {
        std::vector<std::string> out;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                     [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
        return out;
    }
    void Clear() { calls.clear(); }

  private:
    std::string status_;
};

// A clock that a test sets: each Reading() advances by `step`; SecondsOfDay() returns the
// values queued in `seconds`, the last one repeated.
class FixedClock : public Clock {
  public:
    std::uint64_t reading = 1;
    std::uint64_t step = 0;
    std::vector<std::int32_t> seconds{0};
    std::uint64_t Reading() override {
        reading += step;
        return reading;
    }
    std::int32_t SecondsOfDay() override {
        const std::int32_t v = seconds[std::min(next_, seconds.size() - 1)];
        ++next_;
        return v;
    }

  private:
    std::size_t next_ = 0;
};

}  // namespace qw::test
