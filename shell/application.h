// The program put together: the one ProgramState, the windows, the window effects, the command
// table and the parts they work through. Every outside part (beep and message box, sound,
// printer, file dialog, clock, the end of the program) can be replaced for a test; what is not
// given is the program's own.
#pragma once

#include <QPointer>
#include <memory>

#include "engine/maze_grid.h"
#include "engine/random.h"
#include "render/canvas_surface.h"
#include "render/picture_saving.h"
#include "render/printer_page.h"
#include "render/system_printer.h"
#include "settings/pulse_sound_player.h"
#include "settings/sound.h"
#include "shell/commands.h"
#include "shell/dimensions_dialog.h"
#include "shell/main_window.h"
#include "shell/program_end.h"
#include "shell/progress_window.h"
#include "shell/qt_alerts.h"
#include "shell/qt_file_chooser.h"
#include "shell/shell_effects.h"
#include "shell/splash_window.h"
#include "shell/toolbar.h"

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

    // The program's start: the splash window loads (Form_Load of Form1) and then waits for OK;
    // closing it runs DismissSplash. The main window and what works through it are built once
    // the splash is on screen, unless something asked for them before.
    void Start();
    // The folder Save As shows first (shell/qt_file_chooser.h); by default the folder the
    // program runs in.
    void OfferPicturesFrom(const QString& folder);
    // The closing sequence of the splash: the start of the maze life cycle, the splash taken
    // off the screen, then the main window's load.
    void DismissSplash();
    // The splash window until it has closed, else null.
    SplashWindow* splash() const { return splash_; }

    // The settings file, by default "Quirkwall ini.ini" in the working directory.
    void setSettingsFile(QString path) { settingsFile_ = std::move(path); }

    ProgramState& state() { return state_; }
    // The main window and the parts below are built on first use.
    MainWindow& mainWindow() { return Windows().window; }
    ProgressWindow& progressWindow() { return *Windows().progress; }
    CanvasSurface& canvas() { return canvas_; }
    const FaceStore& faces() { return Windows().faces; }
    CommandTable& commands() { return Windows().commands; }
    // The beep and message box, and the sound player, given or the program's own.
    Alerts& alerts() { return parts_.alerts ? *parts_.alerts : ownAlerts_; }
    SoundPlayer& sound() { return parts_.sound ? *parts_.sound : ownSound_; }
    ShellEffects& effects() { return Windows().effects; }
    CommonDialog& fileDialog() { return Windows().fileDialog; }
    // The Dimensions dialog while it is open, else null.
    DimensionsDialog* dimensionsDialog() const;

    // The load sequence of the main window.
    void LoadMainWindow();

  private:
    // The main window with the toolbar's faces, and the parts that act on its widgets.
    struct MainWindowParts {
        explicit MainWindowParts(Shell& shell);
        FaceStore faces;
        MainWindow window;
        ProgressWindow* progress;  // owned by the main window
        QtFileChooser ownChooser;
        CommonDialog fileDialog;
        ShellEffects effects;
        CommandTable commands;
    };
    MainWindowParts& Windows();

    void PressButton(Command command) override;
    void ShowDimensions() override;
    void ShowSound() override;
    QString SettingsPath() const;
    Geometry MainWindowGeometry() const override;

    ProgramState state_;
    SystemClock systemClock_;
    RandomGenerator random_;
    QtAlerts ownAlerts_;
    PulseSoundPlayer ownSound_;
    ApplicationEnd applicationEnd_;
    DefaultPrinterPort defaultPrinter_;
    ShellParts parts_;

    CanvasSurface canvas_;
    std::unique_ptr<MainWindowParts> windows_;
    QPointer<DimensionsDialog> dimensions_;
    QString settingsFile_;
    QString picturesFolder_;
    QPointer<SplashWindow> splash_;
};

}  // namespace qw
