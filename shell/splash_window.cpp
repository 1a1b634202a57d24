#include "shell/splash_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QScreen>

#include "assets/shipped_files.h"
#include "render/raster_combine.h"
#include "settings/sound.h"
#include "shell/fonts.h"
#include "shell/startup.h"
#include "shell/twips.h"

namespace qw {

namespace {

// Places in twips: Frame1 within the window, everything else within Frame1.
struct Place {
    int left;
    int top;
    int width;
    int height;
};
constexpr Place kFrame1{120, 0, 7575, 3975};
constexpr Place kPicture1{120, 240, 3375, 2775};
constexpr Place kPicture2{5520, 120, 1695, 1935};
constexpr Place kLabel1{3600, 2040, 3855, 615};
constexpr Place kLabel2{3600, 2640, 3615, 495};
constexpr Place kLabel4{4440, 3000, 2655, 255};
constexpr Place kLabel3{2280, 3480, 3615, 255};
constexpr Place kCommand1{120, 3240, 1215, 495};

constexpr double kTitlePoints = 24;
constexpr double kEditionPoints = 12;

QRect Rect(const Place& p) { return TwipsRect(p.left, p.top, p.width, p.height); }

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, const Place& place,
                  const QFont& font) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(Rect(place));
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
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString());
    setFixedSize(TwipsSize(kSplashWidthTwips, kSplashHeightTwips));
    const QFont windowFont = WindowFont();
    const QFont noticeFont = LabelFont();
    setFont(windowFont);

    // A frame without caption: an etched border around the window's own background.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(Rect(kFrame1));

    logo1_ = new PictureBox(QStringLiteral("Picture1"), PictureBox::Sizing::Fixed, frame);
    logo1_->setGeometry(Rect(kPicture1));
    logo2_ = new PictureBox(QStringLiteral("Picture2"), PictureBox::Sizing::Fixed, frame);
    logo2_->setGeometry(Rect(kPicture2));

    MakeLabel(frame, "Label1", kSplashTitleText, kLabel1, DesignFont(kTitlePoints, true));
    MakeLabel(frame, "Label2", kSplashEditionText, kLabel2, DesignFont(kEditionPoints, true));
    MakeLabel(frame, "Label4", kSplashMakerNotice, kLabel4, noticeFont);
    MakeLabel(frame, "Label3", kSplashSecondNotice, kLabel3, noticeFont);

    ok_ = new QPushButton(QStringLiteral("&Ok"), frame);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setFont(noticeFont);
    ok_->setGeometry(Rect(kCommand1));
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

    // 1. Centred on the whole screen, in twips.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    const int left = CentredEdge(static_cast<int>(PixelsToTwipsX(area.width())), kSplashWidthTwips);
    const int top =
        CentredEdge(static_cast<int>(PixelsToTwipsY(area.height())), kSplashHeightTwips);
    move(area.topLeft() + TwipsPoint(left, top));
    // 2. Shown, and painted at once rather than at the next pass of the event loop.
    show();
    repaint();
    // 3 to 5.
    ApplyStartupDefaults(state_);
    // 6.
    if (steps_.loadSettings) steps_.loadSettings();
    // 7.
    DrawLogos(*this);
    // 8.
    QCoreApplication::processEvents();
    // 9.
    if (steps_.playStartupSound) steps_.playStartupSound();

    // Clicks and keys that arrived while the sound played are delivered now, and dropped.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    loading_ = false;
    if (closeWhenLoaded_) close();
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
