// Where the controls of the information windows sit, in twips: one table per window, made of the
// boxes the shell's windows use too (TwipsBox, widgets/twips.h). A window's place is on the
// screen, a control's within its window.
#pragma once

#include <array>

#include "widgets/twips.h"

namespace qw {

// FAB, the About box.
struct AboutLayout {
    TwipsBox window;
    TwipsBox title;     // Label1; its box reaches below the top of Label2's
    TwipsBox edition;   // Label2
    TwipsBox notice;    // Label3, the rights notice
    TwipsBox okButton;  // CommandOK
};
inline constexpr AboutLayout kAboutLayout = {
    .window = {1815, 900, 6045, 5235},
    .title = {960, 120, 4215, 495},
    .edition = {960, 480, 3975, 255},
    .notice = {960, 840, 4215, 255},
    .okButton = {960, 4560, 1095, 495},
};

// The members 2 to 19 of the About box's row array OptLabel: captions in the left column, the
// values of the processor and memory lines in the right one. A row 45 twips high is a
// separator bar.
inline constexpr int kFirstAboutRow = 2;
inline constexpr int kLastAboutRow = 19;
inline constexpr int kSeparatorHeight = 45;
inline constexpr std::array<TwipsBox, kLastAboutRow - kFirstAboutRow + 1> kAboutRows = {{
    {900, 1500, 4395, kSeparatorHeight},  // 2
    {960, 1620, 4275, 255},               // 3, owner
    {960, 1920, 4275, 255},               // 4, organisation
    {900, 2220, 4395, kSeparatorHeight},  // 5
    {960, 2340, 2535, 255},               // 6, system kind
    {960, 2640, 1155, 255},               // 7, version
    {2160, 2640, 1335, 255},              // 8, build
    {900, 2940, 4395, kSeparatorHeight},  // 9
    {960, 3070, 1995, 255},               // 10
    {3000, 3070, 2055, 255},              // 11, processors
    {960, 3325, 1995, 255},               // 12
    {3000, 3325, 2055, 255},              // 13, free physical
    {960, 3580, 1995, 255},               // 14
    {3000, 3580, 2055, 255},              // 15, free paging
    {960, 3835, 1995, 255},               // 16
    {3000, 3835, 2055, 255},              // 17, free virtual
    {960, 4090, 1995, 255},               // 18
    {3000, 4090, 2055, 255},              // 19, memory load
}};

// contact, how to reach the author.
struct ContactLayout {
    TwipsBox window;
    TwipsBox intro;       // Label1, two lines
    TwipsBox email;       // Label2
    TwipsBox emailNote;   // Label3
    TwipsBox post;        // Label4
    TwipsBox address;     // Label5
    TwipsBox postNote;    // Label6
    TwipsBox doneButton;  // Command1
};
inline constexpr ContactLayout kContactLayout = {
    .window = {3000, 2010, 4050, 2985},
    .intro = {240, 120, 3255, 615},
    .email = {240, 840, 3495, 255},
    .emailNote = {480, 1080, 3375, 255},
    .post = {240, 1440, 3375, 255},
    .address = {480, 1680, 3495, 375},
    .postNote = {480, 1920, 3375, 255},
    .doneButton = {240, 2280, 1215, 495},
};

// ordfrmtri, where to order other products.
struct OrderingLayout {
    TwipsBox window;
    TwipsBox heading;       // Label1
    TwipsBox products;      // Label2, two lines
    TwipsBox webPage;       // Label3
    TwipsBox cancelButton;  // Command2
};
inline constexpr OrderingLayout kOrderingLayout = {
    .window = {2655, 1980, 4650, 2970},
    .heading = {360, 240, 3975, 495},
    .products = {480, 840, 3735, 615},
    .webPage = {480, 1680, 3735, 375},
    .cancelButton = {240, 2280, 1215, 495},
};

}  // namespace qw
