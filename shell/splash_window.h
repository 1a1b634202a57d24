// Form1, the splash window, with the hidden work window bltwork whose auto-sizing pictures are
// the sources from which DrawLogos composites the two logos into the splash's logo boxes.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>

#include "engine/maze_grid.h"
#include "shell/picture_box.h"

namespace qw {

class SoundPlayer;

inline constexpr const char* kFirstLogoImageFile = "qwlogo1.bmp";
inline constexpr const char* kFirstLogoMaskFile = "qwlogo2.bmp";
inline constexpr const char* kSecondLogoImageFile = "vxlogo3.bmp";
inline constexpr const char* kSecondLogoMaskFile = "vxlogo4.bmp";

inline constexpr const char* kSplashTitleText = "Quirkwall 4.0r";
inline constexpr const char* kSplashEditionText = "32-bit version for Windows95";
inline constexpr const char* kSplashMakerNotice = "Copyright (c) Vexmoorland";
inline constexpr const char* kSplashSecondNotice = "Mazes to make, solve and print.";
// The bold design type of the title and of the edition, in points.
inline constexpr double kSplashTitlePoints = 24;
inline constexpr double kSplashEditionPoints = 12;

// bltwork: never shown. Its two pictures take the size of the bitmap loaded into them.
class BltWork : public QWidget {
    Q_OBJECT
  public:
    BltWork();
    PictureBox& picture(int n) const { return n == 1 ? *picture1_ : *picture2_; }

  private:
    PictureBox* picture1_;
    PictureBox* picture2_;
};

// What the splash's start-up leaves to the program: reading the settings file (which may show
// its messages over the splash) and the start-up sound, played to its end (which decides from
// soundOn whether anything plays), and what happens once the splash has closed.
struct SplashSteps {
    std::function<void()> loadSettings;
    std::function<void()> playStartupSound;
    std::function<void()> dismissed;
};

class SplashWindow : public QWidget {
    Q_OBJECT
  public:
    SplashWindow(ProgramState& state, SoundPlayer& clickSound, SplashSteps steps);
    ~SplashWindow() override;

    // Form_Load: centres and shows the window, painted on the screen before anything else is
    // done; gives the state its start-up defaults, reads the settings, draws the logos, processes
    // pending events once, gives the window its icon and plays the start-up sound.
    // Input that reaches the splash before this returns is discarded, so OK answers only once
    // the splash waits for it.
    void Load();

    // Gives the window the program's icon, unless it has it. The icon is not drawn in the
    // window: it is decoded, and handed to the window system in every size, once the window
    // shows what it shows, logos included.
    void GiveTheIcon();

    QPushButton* okButton() const { return ok_; }
    PictureBox* logoBox(int n) const { return n == 1 ? logo1_ : logo2_; }
    BltWork& bltwork() const { return *bltwork_; }
    // True from the start of Load until the splash waits for OK.
    bool loading() const { return loading_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ProgramState& state_;
    SoundPlayer& clickSound_;
    SplashSteps steps_;
    std::unique_ptr<BltWork> bltwork_;
    PictureBox* logo1_ = nullptr;
    PictureBox* logo2_ = nullptr;
    QPushButton* ok_ = nullptr;
    bool loading_ = false;
    bool closeWhenLoaded_ = false;
    bool dismissed_ = false;
};

// Composites the two logos into the logo boxes of the splash: each mask with AND, then its image
// with XOR, from bltwork's pictures. A logo whose image or mask cannot be loaded is left out, so
// its box keeps its background.
void DrawLogos(SplashWindow& splash);

// The left or top edge that centres a window on the screen, in whole twips: the difference
// halved by integer division, cut toward zero, so it is negative when the window is larger.
int CentredEdge(int screenTwips, int windowTwips);

}  // namespace qw
