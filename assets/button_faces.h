#pragma once

#include <QIcon>
#include <QImage>
#include <array>

namespace qw {

// Toolbar button face n (1 to 24): 32 x 32 pixels, RGB32 without alpha. The released and
// pressed faces of each button are listed in the toolbar table of the main window. Any other
// n gives a null image.
QImage ButtonFace(int n);

// The sizes the icon is drawn at, in pixels, for the desktop's icon theme and for screens of
// higher density; kIconDesignSize is the design's own picture.
inline constexpr std::array<int, 8> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr int kIconDesignSize = 32;

// The program's icon: a small maze in sixteen colours, drawn for each of kIconSizes. The
// pictures are decoded once, at the first call; later calls share that icon.
QIcon ProgramIcon();

// The icon's picture as stored at `side` pixels (one of kIconSizes), an indexed image with a
// sixteen-colour table; the design's 32 x 32 pixels by default.
QImage ProgramIconImage(int side = kIconDesignSize);

}  // namespace qw
