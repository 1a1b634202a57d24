// Checks the splash's logo boxes in a screenshot of the whole screen against the rule of the
// logos' image and mask pairs.
//   splash_shot_probe <screenshot> <splash left> <splash top> <logo folder> [blank]
// The logo folder holds qwlogo1.bmp ... vxlogo4.bmp; with "blank" both boxes must show their
// background only. Places are in pixels at 96 dpi. Exit status 0 when every pixel is right.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstring>

#include "tests/shell/logo_check.h"

namespace {

struct Box {
    const char* name;
    QRect place;  // within the splash: Frame1 at (8, 0), the box within the frame
    const char* image;
    const char* mask;
};
const Box kBoxes[] = {
    {"Picture1", QRect(8 + 8, 0 + 16, 225, 185), "qwlogo1.bmp", "qwlogo2.bmp"},
    {"Picture2", QRect(8 + 368, 0 + 8, 113, 129), "vxlogo3.bmp", "vxlogo4.bmp"},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <shot> <left> <top> <logo folder> [blank]\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const QImage shot =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QPoint splash(std::atoi(argv[2]), std::atoi(argv[3]));
    const QDir logos(QString::fromLocal8Bit(argv[4]));
    const bool blank = argc > 5 && std::strcmp(argv[5], "blank") == 0;
    if (shot.isNull()) {
        std::fprintf(stderr, "no screenshot\n");
        return 1;
    }
    int status = 0;
    for (const Box& box : kBoxes) {
        const QRect onScreen = box.place.translated(splash);
        // The background: the box's far corner, which no logo reaches, and the frame beside the
        // box must agree.
        const QRgb background = shot.pixel(onScreen.bottomRight()) & 0xffffff;
        const QRgb beside = shot.pixel(onScreen.left() - 3, onScreen.center().y()) & 0xffffff;
        if (background != beside) {
            std::fprintf(stderr, "%s: background #%06x, frame beside it #%06x\n", box.name,
                         background, beside);
            status = 1;
        }
        const QImage image = blank ? QImage() : QImage(logos.filePath(box.image));
        const QImage mask = blank ? QImage() : QImage(logos.filePath(box.mask));
        if (!blank && (image.isNull() || mask.isNull())) {
            std::fprintf(stderr, "%s: logo files missing in %s\n", box.name, argv[4]);
            return 1;
        }
        const qw::test::LogoCheck check = qw::test::CheckLogoBox(
            shot, onScreen, background, image.convertToFormat(QImage::Format_RGB32),
            mask.convertToFormat(QImage::Format_RGB32));
        int logoPixels = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) logoPixels += (mask.pixel(x, y) & 0xffffff) == 0;
        std::printf("%s: %d pixels checked (%d of the logo), %d wrong\n", box.name, check.checked,
                    logoPixels, check.wrong);
        if (check.wrong) {
            std::fprintf(stderr, "%s: %s\n", box.name, qPrintable(check.firstWrong));
            status = 1;
        }
    }
    return status;
}
