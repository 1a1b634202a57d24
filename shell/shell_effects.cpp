/*
 * Carries out the effects a maze operation asks for on widgets owned elsewhere. The pointers in
 * EffectWindows are used without a null check, so they must be set and outlive this object.
 * Nothing is cached: the status text is read back from the progress window.
 */
#include "shell/shell_effects.h"

#include <QLabel>
#include <QWidget>

#include "render/canvas_surface.h"
#include "render/maze_drawing.h"
#include "shell/progress_window.h"
#include "shell/yield_events.h"

namespace qw {

ShellEffects::ShellEffects(ProgramState& state, CanvasSurface& canvas, EffectWindows windows)
    : state_(state), canvas_(canvas), windows_(windows) {}

void ShellEffects::SetStatus(const std::string& text) {
    windows_.progress->SetStatus(QString::fromStdString(text));
}

std::string ShellEffects::Status() const { return windows_.progress->Status().toStdString(); }

void ShellEffects::ShowProgress() { windows_.progress->ShowProgress(); }

void ShellEffects::CloseProgress() { windows_.progress->CloseProgress(); }

void ShellEffects::SetLabel(InfoLabel label, const std::string& text) {
    // Any label other than Width and Height lands on the time label.
    QLabel* target = label == InfoLabel::Width    ? windows_.widthLabel
                     : label == InfoLabel::Height ? windows_.heightLabel
                                                  : windows_.timeLabel;
    target->setText(QString::fromStdString(text));
}

void ShellEffects::SetPointer(Pointer pointer) {
    if (pointer == Pointer::Hourglass)
        windows_.mainWindow->setCursor(Qt::WaitCursor);
    else
        windows_.mainWindow->unsetCursor();
}

void ShellEffects::YieldEvents(int passes) {
    // A progress window just shown takes a moment to reach the screen; its first text is to
    // be seen by the end of this pause as every later one is.
    ProgressWindow* progress = windows_.progress;
    // The qw:: prefix is needed: inside the class the bare name finds this member, which would
    // call itself.
    if (progress->AwaitingScreen())
        qw::YieldEvents(passes, [progress] { return progress->AwaitingScreen(); });
    else
        qw::YieldEvents(passes);
    if (pauseEnd_) pauseEnd_(passes);
}

// Passes this object along, so the drawing can use the same effects.
void ShellEffects::DrawMaze() { qw::DrawMaze(state_, *this, canvas_); }

}  // namespace qw
