// The window effects that the maze operations order, in the order they order them: the progress
// window and its status text, the size and time labels of the main window, the mouse pointer,
// the pauses that keep the windows painted, and the drawing of a freshly built maze. The
// application implements this with real windows; tests record the calls.
#pragma once

#include <string>

namespace qw {

enum class Pointer { Default, Hourglass };

// The pauses of the operations, in passes of YieldEvents, named by what they wait for.
// Before a long stretch of work (a build, a search, a whole drawing, the build's finishing
// touches): the hourglass and the windows painted.
inline constexpr int kPauseBeforeLongWork = 76;
// A new status text painted, and form6 with it when it has just been shown.
inline constexpr int kPauseForStatus = 41;
// Before the last step whose result the user waits for: the grid's fill in InitializeGrid, the
// route's drawing in ShowSolution.
inline constexpr int kPauseBeforeLastStep = 101;
// The build's alternating status text painted.
inline constexpr int kPauseForBuildStatus = 21;

// The three information labels of the main window.
enum class InfoLabel {
    Width,   // Label8
    Height,  // Label9
    Time,    // Label10
};

class Effects {
  public:
    virtual ~Effects() = default;

    // Status line (Label2) of the progress window form6.
    virtual void SetStatus(const std::string& text) = 0;
    virtual std::string Status() const = 0;
    // Shows form6 without blocking; brings it to the front when it is open already.
    virtual void ShowProgress() = 0;
    virtual void CloseProgress() = 0;

    virtual void SetLabel(InfoLabel label, const std::string& text) = 0;
    virtual void SetPointer(Pointer pointer) = 0;

    // Processes pending window events `passes` times, stopping early when no window is open.
    virtual void YieldEvents(int passes) = 0;

    // Clears the canvas and draws every wall of the grid; closes form6 when done.
    virtual void DrawMaze() = 0;
};

// Does nothing: for benchmarks and callers that need no window.
class NullEffects : public Effects {
  public:
    void SetStatus(const std::string& text) override { status_ = text; }
    std::string Status() const override { return status_; }
    void ShowProgress() override {}
    void CloseProgress() override {}
    void SetLabel(InfoLabel, const std::string&) override {}
    void SetPointer(Pointer) override {}
    void YieldEvents(int) override {}
    void DrawMaze() override {}

  private:
    std::string status_;
};

}  // namespace qw
