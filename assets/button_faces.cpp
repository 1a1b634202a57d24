#include "assets/button_faces.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <mutex>

// The resources live in a static library, so nothing pulls them in unless they are
// registered by hand before the first look-up. Q_INIT_RESOURCE must stand outside any
// namespace.
static void RegisterAssetResources() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(assets); });
}

namespace qw {

namespace {

// The built-in pictures are PNG files, read as such: Qt's own PNG reader takes them at once.
// A reader left to find the format by itself first loads every image format plugin installed,
// to ask each whether it reads the picture.
QImage ReadBuiltInPng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

int FaceDensityFor(double pixelRatio) { return pixelRatio > 1.0 ? kFaceDensities.back() : 1; }

QImage ButtonFace(int n, int density) {
    if (n < 1 || n > 24) return QImage();
    if (std::find(kFaceDensities.begin(), kFaceDensities.end(), density) == kFaceDensities.end())
        return QImage();
    RegisterAssetResources();
    QImage face = ReadBuiltInPng(":/assets/" + ButtonFaceFile(n, density))
                      .convertToFormat(QImage::Format_RGB32);
    face.setDevicePixelRatio(density);
    return face;
}

QIcon ProgramIcon() {
    // Decoded on the first call only; every window is given the same shared icon.
    static const QIcon icon = [] {
        QIcon decoded;
        for (const int side : kIconSizes)
            decoded.addPixmap(QPixmap::fromImage(ProgramIconImage(side)));
        return decoded;
    }();
    return icon;
}

QImage ProgramIconImage(int side) {
    RegisterAssetResources();
    return ReadBuiltInPng(":/assets/" + ProgramIconFile(side));
}

}  // namespace qw
