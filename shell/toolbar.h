// The toolbar of the main window: its twelve picture buttons with their captions, the store of
// the 24 button faces, the press animation and the bevel frames.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <chrono>

#include "render/drawing_surface.h"
#include "shell/command_id.h"

namespace qw {

class FormImage;

// One button of the toolbar, places in twips within the window.
struct ToolbarButton {
    Command command;
    const char* image;  // object name of the button, Image1..Image12
    int row;            // 1..4
    int column;         // 1..3
    int left;
    int top;
    const char* label;  // object name of its caption label
    int labelLeft;
    int labelTop;
    int labelWidth;
    const char* caption;
    int releasedFace;
    int pressedFace;
};

inline constexpr int kToolbarRows = 4;
inline constexpr int kToolbarColumns = 3;
inline constexpr int kToolbarButtonCount = kToolbarRows * kToolbarColumns;
inline constexpr int kButtonSideTwips = 495;
inline constexpr int kCaptionHeightTwips = 255;

// In frame-grid order: row 1 to 4, within a row column 1 to 3.
extern const std::array<ToolbarButton, kToolbarButtonCount> kToolbarButtons;
const ToolbarButton* FindToolbarButton(Command command);

// The order in which the buttons get their released faces when the window loads.
extern const std::array<Command, kToolbarButtonCount> kFaceLoadingOrder;

// A picture button of the toolbar: a push button that paints the design's face it is given,
// and the focus mark inside its bevel while it has the focus and the keyboard is in use. The
// toolkit gives it its role, the focus by Tab and the press action of assistive tools, which
// clicks it as the mouse does.
class ImageButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit ImageButton(QWidget* parent = nullptr);
    // The face number shown now; 0 before the window has loaded.
    int face() const { return face_; }
    // The picture of that face; null before the window has loaded.
    const QPixmap& pixmap() const { return picture_; }
    void ShowFace(int n, const QPixmap& picture);
    // How long a face must stay to be seen: one display frame of the screen the button is on,
    // or zero when the button is not on the screen at all.
    std::chrono::nanoseconds FrameTime() const;

    // The focus mark is drawn on the focused button once the keyboard is used, and hidden again
    // by a mouse press, so pointing and clicking sees the design's faces only.
    static void ShowFocusMarks(bool shown);

  protected:
    // Space, Return or Enter without modifiers clicks it at once; held down, it clicks once.
    // Other keys do nothing here: the arrows do not move the focus.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // The second press of a double click: no click of its own.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    int face_ = 0;
    QPixmap picture_;
    static bool focusMarksShown_;
};

// Inset of the dotted focus mark from the button's edge, in pixels: inside the two-pixel bevel.
inline constexpr int kFocusMarkInset = 3;

// Watches the application's input: a key press shows the toolbar's focus mark, a mouse press
// hides it. Made by the main window, for as long as it lives. The toolkit's own mark of keyboard
// use (Qt::WA_KeyboardFocusChange, which the styles read) follows another rule: it is set only
// when Tab moves the focus, and a mouse press does not clear it.
class FocusMarkWatch : public QObject {
  public:
    explicit FocusMarkWatch(QObject* parent);
    ~FocusMarkWatch() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// graForm1: the hidden window whose pictures Image1..Image24 are the button faces, drawn for the
// density of the primary screen; never shown.
class FaceStore : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kFaceCount = 24;
    explicit FaceStore(QWidget* parent = nullptr);
    // Face n, 1..24; a null pixmap for any other n.
    QPixmap Face(int n) const;

  private:
    std::array<QLabel*, kFaceCount> pictures_{};  // Image1..Image24, face n at [n - 1]
};

// The press animation: the pressed face and a pause that keeps it up, the released face and a
// pause that paints it. The pressed face is painted before its pause, and the pause lasts at
// least one display frame, so the face reaches the screen before the released one replaces it.
inline constexpr int kPausePressedFace = 251;
inline constexpr int kPauseReleasedFace = 26;
void PressButton(ImageButton& image, const FaceStore& faces, int pressedFace, int releasedFace);

// The main window's load: the window shown and its button frames drawn, then two pauses of this
// many passes each (the same wait made twice) so they are painted before the faces are given.
inline constexpr int kPauseForButtonFrames = 1;

// The twelve sunken frames of the toolbar, drawn on the window's own image: shadow at the top
// and left, light at the bottom and right.
inline constexpr Rgb kFrameShadow{128, 128, 128};
inline constexpr Rgb kFrameLight{255, 251, 240};
void DrawButtonFrames(FormImage& form);

}  // namespace qw
