#pragma once

#include <QIcon>
#include <QImage>

namespace qw {

// Toolbar button face n (1 to 24): 32 x 32 pixels, RGB32 without alpha. The released and
// pressed faces of each button are listed in the toolbar table of the main window. Any other
// n gives a null image.
QImage ButtonFace(int n);

// The program's icon: 32 x 32 pixels in sixteen colours.
QIcon ProgramIcon();

// The icon's picture as stored, an indexed image with a sixteen-colour table.
QImage ProgramIconImage();

}  // namespace qw
