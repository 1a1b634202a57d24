#include "shell/application.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <cassert>

#include "assets/button_faces.h"
#include "assets/shipped_files.h"
#include "settings/settings_file.h"
#include "shell/canvas_view.h"
#include "shell/form_image.h"
#include "shell/layout.h"
#include "shell/sound_dialog.h"
#include "shell/startup.h"
#include "shell/toolbar.h"
#include "shell/window_hints.h"
#include "shell/window_system.h"
#include "widgets/twips.h"

namespace qw {

namespace {

template <typename T>
T& Either(T* given, T& own) {
    return given ? *given : own;
}

// Every window of the program carries its icon: the application's icon, for the windows that
// have none of their own. Qt gives a window made while the application has an icon that icon
// and then the window's own, each time turning every size of it into the window's icon
// property (about 0.35 MB for ours); so the icon is set once the first window is made.
void GiveTheApplicationItsIcon() {
    const QIcon icon = ProgramIcon();
    if (QGuiApplication::windowIcon().cacheKey() != icon.cacheKey())
        QGuiApplication::setWindowIcon(icon);
}

// The alerts of the settings' load: the application is given its icon before the first message,
// so that every message carries it, and the icon is not decoded for a load that shows none. The
// splash, beneath the messages, is given its own first, so that it is not handed the
// application's and then its own.
class LoadAlerts : public Alerts {
  public:
    LoadAlerts(Alerts& alerts, SplashWindow& splash) : alerts_(alerts), splash_(splash) {}
    void Beep() override { alerts_.Beep(); }
    void Message(const std::string& text, const std::string& title) override {
        splash_.GiveTheIcon();
        GiveTheApplicationItsIcon();
        alerts_.Message(text, title);
    }

  private:
    Alerts& alerts_;
    SplashWindow& splash_;
};

// Whether the main window at `place` can be used: as large as the smallest usable main window
// (`menuBarHeight` pixels of menu bar above the toolbar's first row) and not wholly off every
// screen.
bool IsUsableWindowPlace(const WindowPlace& place, int menuBarHeight) {
    const QSize smallest(TwipsToPixelsX(kSmallestUsableWindow.width),
                         menuBarHeight + TwipsToPixelsY(kSmallestUsableWindow.height));
    const QRect shown(TwipsPoint(place.windowLeft, place.windowTop),
                      TwipsSize(place.windowWidth, place.windowHeight));
    if (shown.width() < smallest.width() || shown.height() < smallest.height()) return false;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(shown)) return true;
    return false;
}

}  // namespace

Shell::Shell(ShellParts parts)
    : ownSound_([this] { alerts().Beep(); },
                [](const std::string& name) {
                    return FindShippedFile(QString::fromStdString(name)).toStdString();
                }),
      parts_(parts),
      canvas_(static_cast<int>(LogicalDpiX()), ScreenPixelRatio()) {
    canvas_.setChangedCallback([this] {
        if (windows_) windows_->window.canvasView().CanvasChanged();
    });
}

Shell::MainWindowParts::MainWindowParts(Shell& shell)
    : window(shell.canvas_),
      progress(new ProgressWindow(&window)),
      ownChooser(&window),
      fileDialog(Either(shell.parts_.fileChooser, static_cast<FileChooser&>(ownChooser))),
      effects(
          shell.state_, shell.canvas_,
          EffectWindows{progress, &window, window.infoLabel(InfoLabel::Width),
                        window.infoLabel(InfoLabel::Height), window.infoLabel(InfoLabel::Time)}),
      commands(CommandParts{
          shell.state_,
          effects,
          shell.alerts(),
          shell.sound(),
          Either(shell.parts_.clock, static_cast<Clock&>(shell.systemClock_)),
          shell.random_,
          shell.canvas_,
          Either(shell.parts_.printer, static_cast<PrinterPort&>(shell.defaultPrinter_)),
          fileDialog,
          shell,
          Either(shell.parts_.end, static_cast<ProgramEnd&>(shell.applicationEnd_)),
      }) {
    QObject::connect(&window, &MainWindow::commandPicked, &window,
                     [this](Command command, Origin origin) { commands.Invoke(command, origin); });
    window.setCloseHandler([this] {
        commands.Invoke(Command::Exit, Origin::CloseBox);
        // While an operation is under way the exit waits for it; the window stays meanwhile.
        return commands.ended();
    });
}

void Shell::OfferPicturesFrom(const QString& folder) {
    picturesFolder_ = folder;
    if (windows_) windows_->ownChooser.setStartFolder(folder);
}

Shell::MainWindowParts& Shell::Windows() {
    if (!windows_) {
        GiveTheApplicationItsIcon();
        windows_ = std::make_unique<MainWindowParts>(*this);
        windows_->ownChooser.setStartFolder(picturesFolder_);
    }
    return *windows_;
}

Shell::~Shell() {
    canvas_.setChangedCallback({});
    delete splash_.data();
}

void Shell::Start() {
    SplashSteps steps;
    steps.loadSettings = [this] {
        LoadAlerts loadAlerts(alerts(), *splash_);
        LoadSettings(state_, loadAlerts, SettingsPath());
    };
    steps.playStartupSound = [this] { PlayStartupSound(state_.soundOn, sound()); };
    steps.dismissed = [this] { DismissSplash(); };
    splash_ = new SplashWindow(state_, sound(), std::move(steps));
    splash_->setAttribute(Qt::WA_DeleteOnClose);
    // The splash's window is made before the application carries an icon, and is given its own
    // once it shows its logos.
    splash_->winId();
    splash_->Load();
    // The splash is painted and waits for OK (or has already closed): the main window is built
    // now, off the way to the first window on screen.
    Windows();
}

void Shell::DismissSplash() {
    ApplyLifeCycleStart(state_);
    // The splash leaves the screen before the main window shows and its load pauses; the
    // window itself is deleted once its close has completed.
    if (splash_) splash_->hide();
    LoadMainWindow();
}

void Shell::LoadMainWindow() {
    MainWindowParts& parts = Windows();
    MainWindow& window = parts.window;
    // A stored place that leaves no window to use is not taken: the window opens at its
    // default size and place, which a later save of the settings writes.
    if (!IsUsableWindowPlace(state_.windowPlace, window.menuBar()->sizeHint().height()))
        ApplyDefaultWindowPlace(state_);
    window.move(TwipsPoint(state_.windowPlace.windowLeft, state_.windowPlace.windowTop));
    window.resize(TwipsSize(state_.windowPlace.windowWidth, state_.windowPlace.windowHeight));
    window.show();
    window.setWindowTitle(QStringLiteral("Quirkwall 4.0"));
    state_.isBuilt = 0;
    DrawButtonFrames(window.formImage());
    parts.effects.YieldEvents(kPauseForButtonFrames);
    parts.effects.YieldEvents(kPauseForButtonFrames);
    for (const Command command : kFaceLoadingOrder) {
        const ToolbarButton* b = FindToolbarButton(command);
        window.button(command)->ShowFace(b->releasedFace, parts.faces.Face(b->releasedFace));
    }
}

void Shell::PressButton(Command command) {
    MainWindowParts& parts = Windows();
    ImageButton* button = parts.window.button(command);
    const ToolbarButton* b = FindToolbarButton(command);
    if (button && b) qw::PressButton(*button, parts.faces, b->pressedFace, b->releasedFace);
}

DimensionsDialog* Shell::dimensionsDialog() const {
    return dimensions_ && dimensions_->isVisible() ? dimensions_.data() : nullptr;
}

void Shell::ShowDimensions() {
    // A dialog that has been closed is deleted as soon as the events allow; the next opening
    // loads a new one from the current size fields.
    if (dimensions_ && !dimensions_->isVisible()) dimensions_ = nullptr;
    if (!dimensions_) {
        dimensions_ = new DimensionsDialog(state_, sound(), &mainWindow());
        QPointer<DimensionsDialog> dialog = dimensions_;
        QObject::connect(dimensions_, &DimensionsDialog::doneClicked, dimensions_, [this, dialog] {
            commands().DimensionsDone(
                [dialog](Pointer pointer) {
                    if (!dialog) return;
                    if (pointer == Pointer::Hourglass)
                        dialog->setCursor(Qt::WaitCursor);
                    else
                        dialog->unsetCursor();
                },
                [dialog] {
                    if (dialog) dialog->close();
                });
        });
    }
    dimensions_->show();
    dimensions_->raise();
    dimensions_->activateWindow();
}

QString Shell::SettingsPath() const {
    return settingsFile_.isEmpty() ? QString::fromLatin1(kSettingsFileName) : settingsFile_;
}

void Shell::ShowSound() {
    SoundDialog dialog(state_, sound(), &mainWindow());
    dialog.exec();
    // Save writes the file once the dialog has gone, so its message stands alone.
    if (dialog.outcome() == SoundDialog::Outcome::Save)
        SaveSettings(state_, alerts(), SettingsPath());
}

CommandWindows::Geometry Shell::MainWindowGeometry() const {
    // Asked by the command table, one of the main window's parts: they are built.
    assert(windows_);
    const MainWindow& window = windows_->window;
    // The frame's corner: where the window system has the inside, less the frame's margins.
    const QPoint frame = window.geometry().topLeft() - window.pos();
    const std::optional<QPoint> inside = InsideCornerOnScreen(window);
    const QPoint place = inside ? *inside - frame : window.pos();
    const QSize size = window.size();
    return {PixelsToTwipsX(place.x()), PixelsToTwipsY(place.y()), PixelsToTwipsX(size.width()),
            PixelsToTwipsY(size.height()),
            WindowSystemTellsPlaces(QGuiApplication::platformName())};
}

}  // namespace qw
