// The window effects of the maze operations, on the real windows: form6 and its status text,
// the information labels and the pointer of the main window, the pauses, and the drawing of a
// freshly built maze on the canvas.
#pragma once

#include <functional>

#include "engine/effects.h"

class QLabel;
class QWidget;

namespace qw {

struct ProgramState;
class CanvasSurface;
class ProgressWindow;

struct EffectWindows {
    ProgressWindow* progress = nullptr;
    QWidget* mainWindow = nullptr;  // whose pointer the operations set
    QLabel* widthLabel = nullptr;   // Label8
    QLabel* heightLabel = nullptr;  // Label9
    QLabel* timeLabel = nullptr;    // Label10
};

class ShellEffects : public Effects {
  public:
    ShellEffects(ProgramState& state, CanvasSurface& canvas, EffectWindows windows);

    void SetStatus(const std::string& text) override;
    std::string Status() const override;
    void ShowProgress() override;
    void CloseProgress() override;
    void SetLabel(InfoLabel label, const std::string& text) override;
    void SetPointer(Pointer pointer) override;
    void YieldEvents(int passes) override;
    void DrawMaze() override;

    // Called at the end of every pause an operation makes, with its number of passes: lets a
    // test look at the windows as each pause leaves them.
    void setPauseEndObserver(std::function<void(int)> observer) { pauseEnd_ = std::move(observer); }

  private:
    ProgramState& state_;
    CanvasSurface& canvas_;
    EffectWindows windows_;
    std::function<void(int)> pauseEnd_;
};

}  // namespace qw
