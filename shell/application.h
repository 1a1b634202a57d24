// The program put together: the one ProgramState, the windows, the window effects, the command
// table and the parts they work through. Every outside part (beep and message box, sound,
// printer, file dialog, clock, the end of the program) can be replaced for a test; what is not
// given is the program's own.
#pragma once

#include <QPointer>
#include <memory>

#include "canvas_surface.h"
#include "click_sound.h"
#include "commands.h"
#include "dimensions_dialog.h"
#include "main_window.h"
#include "maze_grid.h"
#include "picture_saving.h"
#include "printer_page.h"
#include "program_end.h"
#include "progress_window.h"
#include "qt_alerts.h"
#include "qt_file_chooser.h"
#include "random.h"
#include "shell_effects.h"
#include "toolbar.h"

namespace qw {

struct ShellParts {
    Alerts* alerts = nullptr;
    SoundPlayer* sound = nullptr;
    ProgramEnd* end = nullptr;
    PrinterPort* printer = nullptr;
    FileChooser* fileChooser = nullptr;
    Clock* clock = nullptr;
};

class Shell : private CommandWindows {
  public:
    explicit Shell(ShellParts parts = {});
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Start-up defaults and the start of the maze life cycle, then the main window's load.
    void Start();

    ProgramState& state() { return state_; }
    MainWindow& mainWindow() { return window_; }
    ProgressWindow& progressWindow() { return *progress_; }
    CanvasSurface& canvas() { return canvas_; }
    const FaceStore& faces() const { return faces_; }
    CommandTable& commands() { return commands_; }
    Effects& effects() { return effects_; }
    CommonDialog& fileDialog() { return fileDialog_; }
    // The Dimensions dialog while it is open, else null.
    DimensionsDialog* dimensionsDialog() const;

    // The load sequence of the main window.
    void LoadMainWindow();

  private:
    void PressButton(const std::string& image, int pressedFace, int releasedFace) override;
    void ShowDimensions() override;
    Geometry MainWindowGeometry() const override;

    ProgramState state_;
    SystemClock systemClock_;
    RandomGenerator random_;
    QtAlerts ownAlerts_;
    SilentPlayer silence_;
    ApplicationEnd applicationEnd_;
    DefaultPrinterPort defaultPrinter_;
    ShellParts parts_;

    CanvasSurface canvas_;
    FaceStore faces_;
    MainWindow window_;
    ProgressWindow* progress_ = nullptr;  // owned by the main window
    QtFileChooser ownChooser_;
    CommonDialog fileDialog_;
    ShellEffects effects_;
    CommandTable commands_;
    QPointer<DimensionsDialog> dimensions_;
};

}  // namespace qw
