// Where the controls of each window sit, in twips: one table per window. The toolbar's buttons
// and captions have their own table beside the toolbar (shell/toolbar.cpp); the canvas's size
// comes from the canvas (render/canvas_surface.h).
#pragma once

#include "render/canvas_surface.h"
#include "widgets/twips.h"

namespace qw {

// Form2, the main window.
struct MainWindowLayout {
    TwipsBox canvas;  // Picture1
    // The information labels Label8, Label9, Label10: one column, one below the other.
    int infoLabelLeft;
    int infoLabelWidth;
    int infoLabelHeight;
    int widthLabelTop;
    int heightLabelTop;
    int timeLabelTop;
    // The sunken frames around the toolbar buttons: a grid of 4 rows by 3 columns.
    int frameGridLeft;
    int frameGridTop;
    int frameColumnPitch;
    int frameRowPitch;
    int frameWidth;
    int frameHeight;
    int frameRightEdge;  // from the frame's left; short of where its top and bottom end
};
inline constexpr MainWindowLayout kMainWindowLayout = {
    .canvas = {3720, 0, kCanvasWidthTwips, kCanvasHeightTwips},
    .infoLabelLeft = 360,
    .infoLabelWidth = 2895,
    .infoLabelHeight = 255,
    .widthLabelTop = 4440,
    .heightLabelTop = 4800,
    .timeLabelTop = 5160,
    .frameGridLeft = 240,
    .frameGridTop = 240,
    .frameColumnPitch = 1080,
    .frameRowPitch = 960,
    .frameWidth = 975,
    .frameHeight = 855,
    .frameRightEdge = 960,
};
// The smallest main window that can be used, the box below its menu bar that holds the first row
// of the toolbar in its frames, with the margins of the frame grid around it.
inline constexpr TwipsBox kSmallestUsableWindow = {
    .width = 2 * kMainWindowLayout.frameGridLeft + 2 * kMainWindowLayout.frameColumnPitch +
             kMainWindowLayout.frameWidth,
    .height = 2 * kMainWindowLayout.frameGridTop + kMainWindowLayout.frameHeight,
};

// Form3, the Dimensions dialog. Frame1 holds the width bar, Frame2 the height bar, Frame3 the
// two labels of the current dimensions; the bars and labels are placed within their frames.
struct DimensionsLayout {
    TwipsBox window;
    TwipsBox widthFrame;
    TwipsBox heightFrame;
    TwipsBox currentFrame;
    TwipsBox bar;  // within its frame
    TwipsBox widthLabel;
    TwipsBox heightLabel;
    TwipsBox doneButton;
    TwipsBox cancelButton;
};
inline constexpr DimensionsLayout kDimensionsLayout = {
    .window = {2850, 1935, 4665, 4020},
    .widthFrame = {360, 240, 3855, 855},
    .heightFrame = {360, 1320, 3855, 855},
    .currentFrame = {360, 2400, 3855, 735},
    .bar = {240, 360, 3375, 255},
    .widthLabel = {120, 360, 1695, 255},
    .heightLabel = {1920, 360, 1695, 255},
    .doneButton = {360, 3360, 1215, 495},
    .cancelButton = {1680, 3360, 1215, 495},
};

// form6, the progress window.
struct ProgressLayout {
    int width;
    int height;
    TwipsBox message;  // Label1
    TwipsBox status;   // Label2
};
inline constexpr ProgressLayout kProgressLayout = {
    .width = 4935,
    .height = 1710,
    .message = {120, 120, 4695, 735},
    .status = {120, 1080, 4695, 315},
};

// Form1, the splash window. Frame1 is placed in the window, everything else within Frame1.
struct SplashLayout {
    int width;
    int height;
    TwipsBox frame;     // Frame1
    TwipsBox logo1;     // Picture1, the first logo box
    TwipsBox logo2;     // Picture2, the second logo box
    TwipsBox title;     // Label1
    TwipsBox edition;   // Label2
    TwipsBox maker;     // Label4, the maker's notice
    TwipsBox notice;    // Label3, the second notice line
    TwipsBox okButton;  // Command1
};
inline constexpr SplashLayout kSplashLayout = {
    .width = 7830,
    .height = 4080,
    .frame = {120, 0, 7575, 3975},
    .logo1 = {120, 240, 3375, 2775},
    .logo2 = {5520, 120, 1695, 1935},
    .title = {3600, 2040, 3855, 615},
    .edition = {3600, 2640, 3615, 495},
    .maker = {4440, 3000, 2655, 255},
    .notice = {2280, 3480, 3615, 255},
    .okButton = {120, 3240, 1215, 495},
};

// sndonoffform, the Sound dialog. Frame1 holds the two option buttons, placed within it.
struct SoundDialogLayout {
    TwipsBox window;
    TwipsBox frame;     // Frame1
    TwipsBox soundOn;   // Option1
    TwipsBox soundOff;  // Option2
    TwipsBox doneButton;
    TwipsBox saveButton;
};
inline constexpr SoundDialogLayout kSoundDialogLayout = {
    .window = {3240, 2400, 3690, 2280},
    .frame = {360, 240, 3015, 1215},
    .soundOn = {240, 360, 2535, 255},
    .soundOff = {240, 720, 2655, 255},
    .doneButton = {360, 1560, 1215, 495},
    .saveButton = {1680, 1560, 1215, 495},
};

}  // namespace qw
