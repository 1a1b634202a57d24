#include "shell/splash_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "assets/button_faces.h"
#include "assets/shipped_files.h"
#include "render/raster_combine.h"
#include "settings/sound.h"
#include "shell/layout.h"
#include "shell/startup.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "widgets/widget_parts.h"
#include "widgets/window_accessibility.h"

namespace qw {

namespace {

// A label of the splash in its design font, made smaller where the stand-in face is too wide
// for the label.
QLabel* MakeSplashLabel(QWidget* parent, const char* name, const char* text, const TwipsBox& place,
                        const QFont& font) {
    QLabel* label = MakeLabel(parent, name, QString::fromUtf8(text), TwipsRect(place));
    label->setFont(FittedFont(font, label->text(), label->width()));
    return label;
}

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

// One logo: the mask loaded into off-screen picture 2 and ANDed into the box, then the image
// loaded into off-screen picture 1 and XORed over it.
void DrawLogo(PictureBox& box, BltWork& work, const char* imageFile, const char* maskFile) {
    PictureBox& image = work.picture(1);
    PictureBox& mask = work.picture(2);
    const bool loaded = image.LoadPicture(FindShippedFile(QString::fromLatin1(imageFile))) &
                        mask.LoadPicture(FindShippedFile(QString::fromLatin1(maskFile)));
    if (!loaded) return;
    CombineRaster(box.image(), mask.image(), RasterOp::And);
    CombineRaster(box.image(), image.image(), RasterOp::Xor);
    box.update();
}

// Waits for `window`'s first exposure, which paints it, at most kLongestExposeWaitMs; user input
// stays queued. A window system that exposes a window only some time after it is mapped (X11:
// the expose comes from the server) would otherwise see the window's first paint only at the
// next pass of the event loop, after whatever the caller does next.
void PaintOnceExposed(QWidget& window) {
    constexpr int kLongestExposeWaitMs = 500;
    QWindow* shown = window.windowHandle();
    if (!shown || shown->isExposed()) {
        window.repaint();
        return;
    }
    // The window paints itself as it handles the expose; the loop ends after that.
    struct ExposeWatcher : QObject {
        QEventLoop loop;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
                loop.quit();
            return false;
        }
    } watcher;
    shown->installEventFilter(&watcher);
    QTimer::singleShot(kLongestExposeWaitMs, &watcher.loop, &QEventLoop::quit);
    watcher.loop.exec(QEventLoop::ExcludeUserInputEvents);
    shown->removeEventFilter(&watcher);
}

}  // namespace

int CentredEdge(int screenTwips, int windowTwips) { return (screenTwips - windowTwips) / 2; }

BltWork::BltWork()
    : picture1_(new PictureBox(QStringLiteral("Picture1"), PictureBox::Sizing::ToPicture, this)),
      picture2_(new PictureBox(QStringLiteral("Picture2"), PictureBox::Sizing::ToPicture, this)) {
    setObjectName(QStringLiteral("bltwork"));
}

SplashWindow::SplashWindow(ProgramState& state, SoundPlayer& clickSound, SplashSteps steps)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint),
      state_(state),
      clickSound_(clickSound),
      steps_(std::move(steps)),
      bltwork_(std::make_unique<BltWork>()) {
    InstallWindowAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString());
    // No caption on the screen; assistive tools call the window by the title it shows.
    setAccessibleName(QString::fromUtf8(kSplashTitleText));
    setFixedSize(TwipsSize(kSplashLayout.width, kSplashLayout.height));
    const QFont windowFont = WindowFont();
    const QFont noticeFont = LabelFont();
    setFont(windowFont);

    // A frame without caption: an etched border around the window's own background.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(TwipsRect(kSplashLayout.frame));

    logo1_ = new PictureBox(QStringLiteral("Picture1"), PictureBox::Sizing::Fixed, frame);
    logo1_->setGeometry(TwipsRect(kSplashLayout.logo1));
    logo2_ = new PictureBox(QStringLiteral("Picture2"), PictureBox::Sizing::Fixed, frame);
    logo2_->setGeometry(TwipsRect(kSplashLayout.logo2));
    logo1_->setAccessibleName(QStringLiteral("Quirkwall logo"));
    logo2_->setAccessibleName(QStringLiteral("Vexmoorland logo"));

    MakeSplashLabel(frame, "Label1", kSplashTitleText, kSplashLayout.title,
                    DesignFont(kSplashTitlePoints, true));
    MakeSplashLabel(frame, "Label2", kSplashEditionText, kSplashLayout.edition,
                    DesignFont(kSplashEditionPoints, true));
    MakeSplashLabel(frame, "Label4", kSplashMakerNotice, kSplashLayout.maker, noticeFont);
    MakeSplashLabel(frame, "Label3", kSplashSecondNotice, kSplashLayout.notice, noticeFont);

    ok_ = new QPushButton(QStringLiteral("&Ok"), frame);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setFont(noticeFont);
    ok_->setGeometry(TwipsRect(kSplashLayout.okButton));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, [this] {
        PlayClick(state_.soundOn, clickSound_);
        close();
    });
}

SplashWindow::~SplashWindow() {
    if (loading_) qApp->removeEventFilter(this);
}

void SplashWindow::Load() {
    loading_ = true;
    qApp->installEventFilter(this);

    // Centred on the whole screen, in twips.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    const int left =
        CentredEdge(static_cast<int>(PixelsToTwipsX(area.width())), kSplashLayout.width);
    const int top =
        CentredEdge(static_cast<int>(PixelsToTwipsY(area.height())), kSplashLayout.height);
    move(area.topLeft() + TwipsPoint(left, top));
    // Shown, and painted as soon as the window system has put it on the screen, before the
    // settings are read.
    show();
    PaintOnceExposed(*this);
    // The sound on, the default settings text and the default window place, before the
    // settings file can change them.
    ApplyStartupDefaults(state_);
    // The settings file read over the defaults.
    if (steps_.loadSettings) steps_.loadSettings();
    // Both logos drawn into their boxes.
    DrawLogos(*this);
    // The logos put on the screen before the sound holds the thread.
    QCoreApplication::processEvents();
    GiveTheIcon();
    // The start-up sound, played to its end when the sound is on.
    if (steps_.playStartupSound) steps_.playStartupSound();

    // Clicks and keys that arrived while the sound played are delivered now, and dropped.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    loading_ = false;
    if (closeWhenLoaded_) close();
}

void SplashWindow::GiveTheIcon() {
    if (!testAttribute(Qt::WA_SetWindowIcon)) setWindowIcon(ProgramIcon());
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    if (loading_ && IsUserInput(event->type()) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == this || isAncestorOf(widget)) return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    // A close asked for while the splash loads waits until it has loaded.
    if (loading_) {
        closeWhenLoaded_ = true;
        event->ignore();
        return;
    }
    event->accept();
    if (dismissed_) return;
    dismissed_ = true;
    if (steps_.dismissed) steps_.dismissed();
}

void DrawLogos(SplashWindow& splash) {
    DrawLogo(*splash.logoBox(1), splash.bltwork(), kFirstLogoImageFile, kFirstLogoMaskFile);
    DrawLogo(*splash.logoBox(2), splash.bltwork(), kSecondLogoImageFile, kSecondLogoMaskFile);
}

}  // namespace qw
