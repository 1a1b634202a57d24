#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <array>

namespace qw {

// The densities the faces are drawn for: the design's 32 x 32 pixels, and twice that for screens
// of two device pixels to the logical one.
inline constexpr std::array<int, 2> kFaceDensities{1, 2};
inline constexpr int kFaceSide = 32;

// The density of faces to show on a screen of `pixelRatio` device pixels to the logical one: the
// faces drawn for two device pixels above ratio 1 (scaled down a little rather than up where the
// ratio lies between).
int FaceDensityFor(double pixelRatio);

// Where face n of `density` is kept among the pictures: faces/face01.png, faces/face01@2x.png.
inline QString ButtonFaceFile(int n, int density = 1) {
    const QString number = QString("%1").arg(n, 2, 10, QChar('0'));
    return density == 1 ? QString("faces/face%1.png").arg(number)
                        : QString("faces/face%1@%2x.png").arg(number).arg(density);
}

// Toolbar button face n (1 to 24): kFaceSide x kFaceSide logical pixels, RGB32 without alpha;
// at `density` 2 an image of twice as many pixels each way with devicePixelRatio 2, drawn for
// that density. The released and pressed faces of each button are listed in the toolbar table
// of the main window. Any other n or density gives a null image.
QImage ButtonFace(int n, int density = 1);

// The sizes the icon is drawn at, in pixels, for the desktop's icon theme and for screens of
// higher density; kIconDesignSize is the design's own picture.
inline constexpr std::array<int, 8> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr int kIconDesignSize = 32;

// Where the icon drawn at `side` pixels is kept among the pictures: icon/quirkwall-32.png.
inline QString ProgramIconFile(int side) { return QString("icon/quirkwall-%1.png").arg(side); }

// The icon for any size, the design's picture as squares of an SVG drawing, and the one-colour
// outline of its walls drawn for 16 pixels that desktops recolour to their theme (symbolic).
inline constexpr char kScalableIconFile[] = "icon/quirkwall.svg";
inline constexpr char kSymbolicIconFile[] = "icon/quirkwall-symbolic.svg";
inline constexpr int kSymbolicIconSize = 16;

// The program's icon: a small maze in sixteen colours, drawn for each of kIconSizes. The
// pictures are decoded once, at the first call; later calls share that icon.
QIcon ProgramIcon();

// The icon's picture as stored at `side` pixels (one of kIconSizes), an indexed image with a
// sixteen-colour table; the design's 32 x 32 pixels by default.
QImage ProgramIconImage(int side = kIconDesignSize);

}  // namespace qw
