#include "shell/application.h"

#include <QGuiApplication>

#include "assets/button_faces.h"
#include "assets/shipped_files.h"
#include "settings/settings_file.h"
#include "shell/canvas_view.h"
#include "shell/form_image.h"
#include "shell/sound_dialog.h"
#include "shell/startup.h"
#include "shell/twips.h"
#include "shell/yield_events.h"

namespace qw {

namespace {

template <typename T>
T& Either(T* given, T& own) {
    return given ? *given : own;
}

}  // namespace

Shell::Shell(ShellParts parts)
    : ownSound_([this] { alerts().Beep(); },
                [](const std::string& name) {
                    return FindShippedFile(QString::fromStdString(name)).toStdString();
                }),
      parts_(parts),
      canvas_(static_cast<int>(LogicalDpiX())),
      window_(canvas_),
      progress_(new ProgressWindow(&window_)),
      ownChooser_(&window_),
      fileDialog_(Either(parts.fileChooser, static_cast<FileChooser&>(ownChooser_))),
      effects_(
          state_, canvas_,
          EffectWindows{progress_, &window_, window_.infoLabel(InfoLabel::Width),
                        window_.infoLabel(InfoLabel::Height), window_.infoLabel(InfoLabel::Time)}),
      commands_(CommandParts{
          state_,
          effects_,
          alerts(),
          sound(),
          Either(parts.clock, static_cast<Clock&>(systemClock_)),
          random_,
          canvas_,
          Either(parts.printer, static_cast<PrinterPort&>(defaultPrinter_)),
          fileDialog_,
          *this,
          Either(parts.end, static_cast<ProgramEnd&>(applicationEnd_)),
      }) {
    // Every window of the program carries its icon.
    QGuiApplication::setWindowIcon(ProgramIcon());
    canvas_.setChangedCallback([this] { window_.canvasView().CanvasChanged(); });
    QObject::connect(&window_, &MainWindow::commandPicked, &window_,
                     [this](Command command, Origin origin) { commands_.Invoke(command, origin); });
    window_.setCloseHandler([this] {
        commands_.Invoke(Command::Exit, Origin::CloseBox);
        // While an operation is under way the exit waits for it; the window stays meanwhile.
        return commands_.ended();
    });
}

Shell::~Shell() {
    canvas_.setChangedCallback({});
    delete splash_.data();
}

void Shell::Start() {
    SplashSteps steps;
    steps.loadSettings = [this] { LoadSettings(state_, alerts(), SettingsPath()); };
    steps.playStartupSound = [this] { PlayStartupSound(state_.soundOn, sound()); };
    steps.dismissed = [this] { DismissSplash(); };
    splash_ = new SplashWindow(state_, sound(), std::move(steps));
    splash_->setAttribute(Qt::WA_DeleteOnClose);
    splash_->Load();
}

void Shell::DismissSplash() {
    ApplyLifeCycleStart(state_);
    // The splash is unloaded as its close completes.
    LoadMainWindow();
}

void Shell::LoadMainWindow() {
    window_.move(TwipsPoint(state_.windowPlace.windowLeft, state_.windowPlace.windowTop));
    window_.resize(TwipsSize(state_.windowPlace.windowWidth, state_.windowPlace.windowHeight));
    window_.show();
    window_.setWindowTitle(QStringLiteral("Quirkwall 4.0"));
    state_.isBuilt = 0;
    DrawButtonFrames(window_.formImage());
    YieldEvents(1);
    YieldEvents(1);
    for (const Command command : kFaceLoadingOrder) {
        const ToolbarButton* b = FindToolbarButton(command);
        window_.button(command)->ShowFace(b->releasedFace, faces_.Face(b->releasedFace));
    }
}

void Shell::PressButton(Command command) {
    ImageButton* button = window_.button(command);
    const ToolbarButton* b = FindToolbarButton(command);
    if (button && b) qw::PressButton(*button, faces_, b->pressedFace, b->releasedFace);
}

DimensionsDialog* Shell::dimensionsDialog() const {
    return dimensions_ && dimensions_->isVisible() ? dimensions_.data() : nullptr;
}

void Shell::ShowDimensions() {
    // A dialog that has been closed is deleted as soon as the events allow; the next opening
    // loads a new one from the current size fields.
    if (dimensions_ && !dimensions_->isVisible()) dimensions_ = nullptr;
    if (!dimensions_) {
        dimensions_ = new DimensionsDialog(state_, sound(), &window_);
        QPointer<DimensionsDialog> dialog = dimensions_;
        QObject::connect(dimensions_, &DimensionsDialog::doneClicked, dimensions_, [this, dialog] {
            commands_.DimensionsDone(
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
    SoundDialog dialog(state_, sound(), &window_);
    dialog.exec();
    // Save writes the file once the dialog has gone, so its message stands alone.
    if (dialog.outcome() == SoundDialog::Outcome::Save)
        SaveSettings(state_, alerts(), SettingsPath());
}

CommandWindows::Geometry Shell::MainWindowGeometry() const {
    const QPoint place = window_.pos();
    const QSize size = window_.size();
    return {PixelsToTwipsX(place.x()), PixelsToTwipsY(place.y()), PixelsToTwipsX(size.width()),
            PixelsToTwipsY(size.height())};
}

}  // namespace qw
