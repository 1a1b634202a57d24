// The program's first window made the plain way: the start-up benchmark's fair reference. It
// shows a window of the splash's size at the place given on the command line, with the
// splash's frame, its four labels in the same fonts, its Ok button, and its two logos, each
// drawn plainly from its two bitmaps (the mask ANDed, the image XORed) by a painter; then it
// waits. Nothing else: no settings, no sound, no window of the program behind it.
//   quirkwall_plain_splash LEFT TOP
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "assets/shipped_files.h"
#include "shell/layout.h"
#include "shell/splash_window.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"

namespace {

// A shipped bitmap, read as such by Qt's own reader: left to find the format by itself, the
// reader would first load every image format plugin installed to ask each of them.
QImage Bitmap(const char* name) {
    QImageReader reader(qw::FindShippedFile(QString::fromLatin1(name)), "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// One logo from its image and its mask.
class Logo final : public QWidget {
  public:
    Logo(const char* image, const char* mask, QWidget* parent)
        : QWidget(parent), image_(Bitmap(image)), mask_(Bitmap(mask)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QImage picture(size(), QImage::Format_RGB32);
        picture.fill(palette().window().color());
        QPainter combine(&picture);
        combine.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        combine.drawImage(0, 0, mask_);
        combine.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        combine.drawImage(0, 0, image_);
        combine.end();
        QPainter(this).drawImage(0, 0, picture);
    }

  private:
    QImage image_;
    QImage mask_;
};

QLabel* Label(QWidget* parent, const char* text, const qw::TwipsBox& place, const QFont& font) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(qw::TwipsRect(place));
    label->setFont(qw::FittedFont(font, label->text(), label->width()));
    return label;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const qw::SplashLayout& layout = qw::kSplashLayout;
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint);
    window.setFixedSize(qw::TwipsSize(layout.width, layout.height));
    window.setFont(qw::WindowFont());
    if (args.size() > 2) window.move(args[1].toInt(), args[2].toInt());

    auto* frame = new QFrame(&window);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setGeometry(qw::TwipsRect(layout.frame));
    (new Logo(qw::kFirstLogoImageFile, qw::kFirstLogoMaskFile, frame))
        ->setGeometry(qw::TwipsRect(layout.logo1));
    (new Logo(qw::kSecondLogoImageFile, qw::kSecondLogoMaskFile, frame))
        ->setGeometry(qw::TwipsRect(layout.logo2));
    Label(frame, qw::kSplashTitleText, layout.title, qw::DesignFont(qw::kSplashTitlePoints, true));
    Label(frame, qw::kSplashEditionText, layout.edition,
          qw::DesignFont(qw::kSplashEditionPoints, true));
    Label(frame, qw::kSplashMakerNotice, layout.maker, qw::LabelFont());
    Label(frame, qw::kSplashSecondNotice, layout.notice, qw::LabelFont());
    auto* ok = new QPushButton(QStringLiteral("&Ok"), frame);
    ok->setFont(qw::LabelFont());
    ok->setGeometry(qw::TwipsRect(layout.okButton));
    ok->setDefault(true);

    window.show();
    return QApplication::exec();
}
