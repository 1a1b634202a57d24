#include "shell/toolbar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "assets/button_faces.h"
#include "shell/form_image.h"
#include "shell/layout.h"
#include "shell/yield_events.h"
#include "widgets/twips.h"

namespace qw {

// clang-format off
const std::array<ToolbarButton, kToolbarButtonCount> kToolbarButtons = {{
    {Command::New, "Image5", 1, 1, 480, 560, "Label1", 360, 260, 735, "New", 9, 12},
    {Command::Initialize, "Image3", 1, 2, 1560, 560, "Label2", 1320, 260, 975, "Dimensions", 13, 14},
    {Command::Build, "Image7", 1, 3, 2640, 560, "Label3", 2520, 260, 735, "Build", 1, 2},
    {Command::ShowSolution, "Image6", 2, 1, 480, 1520, "Label4", 240, 1215, 975, "Solve Maze", 4, 5},
    {Command::Print, "Image1", 2, 2, 1560, 1520, "Label5", 1440, 1220, 735, "Print", 10, 11},
    {Command::PrintWithSolution, "Image2", 2, 3, 2640, 1520, "Label6", 2280, 1220, 1215, "Print Solution", 7, 8},
    {Command::SaveAs, "Image8", 3, 1, 480, 2480, "Label7", 360, 2180, 735, "Save As", 15, 18},
    {Command::Sound, "Image11", 3, 2, 1560, 2480, "Label11", 1320, 2160, 975, "Sound", 19, 20},
    {Command::HelpFeatures, "Image4", 3, 3, 2640, 2480, "Label12", 2520, 2175, 735, "Help", 3, 6},
    {Command::Ordering, "Image10", 4, 1, 480, 3440, "Label13", 360, 3140, 735, "Ordering", 16, 17},
    {Command::About, "Image12", 4, 2, 1560, 3440, "Label14", 1440, 3140, 735, "About", 21, 24},
    {Command::Exit, "Image9", 4, 3, 2640, 3440, "Label15", 2640, 3140, 495, "Quit", 22, 23},
}};

// Holds each command of kToolbarButtons once, in an order of its own. Both arrays have
// kToolbarButtonCount entries, so a new button needs a place in each.
const std::array<Command, kToolbarButtonCount> kFaceLoadingOrder = {
    Command::SaveAs,       Command::Build, Command::ShowSolution, Command::Print,
    Command::PrintWithSolution, Command::Initialize, Command::HelpFeatures, Command::New,
    Command::Exit,         Command::Ordering, Command::Sound, Command::About,
};
// clang-format on

const ToolbarButton* FindToolbarButton(Command command) {
    // The pointer returned refers to the constant table and stays valid; a command without a
    // button gives null.
    for (const ToolbarButton& b : kToolbarButtons)
        if (b.command == command) return &b;
    return nullptr;
}

// Static, so one change applies to every image button at once.
bool ImageButton::focusMarksShown_ = false;

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent) {
    // Reached with Tab, never focused by a click.
    setFocusPolicy(Qt::TabFocus);
}

void ImageButton::ShowFocusMarks(bool shown) {
    if (focusMarksShown_ == shown) return;
    focusMarksShown_ = shown;
    // Only the button with the focus draws marks, so it is the only one to repaint.
    if (auto* focused = qobject_cast<ImageButton*>(QApplication::focusWidget())) focused->update();
}

void ImageButton::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            event->accept();
            // Holding the key down presses once.
            if (!event->isAutoRepeat()) click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// The toolkit's button would click when Space is let go while the mouse holds it down; the press
// of a key is the click here.
void ImageButton::keyReleaseEvent(QKeyEvent* event) { QWidget::keyReleaseEvent(event); }

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // At the top left, at the density it was drawn for, as a label shows a picture.
    if (!picture_.isNull())
        style()->drawItemPixmap(&painter, rect(), Qt::AlignLeft | Qt::AlignTop, picture_);
    if (!hasFocus() || !focusMarksShown_) return;
    painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
    painter.drawRect(rect().adjusted(kFocusMarkInset, kFocusMarkInset, -kFocusMarkInset - 1,
                                     -kFocusMarkInset - 1));
}

FocusMarkWatch::FocusMarkWatch(QObject* parent) : QObject(parent) {
    // Filtering on the application sees events before their target does, whichever widget that is.
    // The application object must therefore exist before the watch is made.
    qApp->installEventFilter(this);
}

FocusMarkWatch::~FocusMarkWatch() { qApp->removeEventFilter(this); }

bool FocusMarkWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            ImageButton::ShowFocusMarks(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            ImageButton::ShowFocusMarks(false);
            break;
        default:
            break;
    }
    // The base returns false, so the event still reaches its target; the watch only observes.
    return QObject::eventFilter(watched, event);
}

void ImageButton::ShowFace(int n, const QPixmap& picture) {
    face_ = n;
    picture_ = picture;
    update();
}

void ImageButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // The window system reports the second press of a double click as a press followed by a
    // double-click event. The button handles no double click, so the press that began it
    // makes no click when it is released.
    if (event->button() == Qt::LeftButton) setDown(false);
    event->accept();
}

FaceStore::FaceStore(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("graForm1"));
    for (int n = 1; n <= kFaceCount; ++n) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Image%1").arg(n));
        // On a screen of higher density, the faces drawn for it.
        picture->setPixmap(QPixmap::fromImage(ButtonFace(n, FaceDensityFor(ScreenPixelRatio()))));
        // Faces count from 1 and the array from 0, so face 1 is at index 0. The labels are
        // children of the store, which deletes them.
        pictures_[static_cast<std::size_t>(n - 1)] = picture;
    }
}

QPixmap FaceStore::Face(int n) const {
    // A number outside 1 to kFaceCount gives a null pixmap instead of reading past the array.
    if (n < 1 || n > kFaceCount) return {};
    return pictures_[static_cast<std::size_t>(n - 1)]->pixmap();
}

// Gives the time one screen refresh takes, or zero while the button is not on a screen, which
// tells PressButton that there is nothing to wait for.
std::chrono::nanoseconds ImageButton::FrameTime() const {
    const QWindow* shownIn = window()->windowHandle();
    if (!isVisible() || !shownIn || !shownIn->isExposed()) return std::chrono::nanoseconds::zero();
    // A screen that reports no sensible rate is taken as a common 60 Hz one.
    constexpr double kUsualRate = 60.0;
    constexpr double kSlowestRate = 20.0;
    constexpr double kFastestRate = 500.0;
    const QScreen* on = screen();
    double rate = on ? on->refreshRate() : kUsualRate;
    // Written as a negated range test so that NaN, which fails both comparisons, also falls back
    // to the usual rate.
    if (!(rate >= kSlowestRate && rate <= kFastestRate)) rate = kUsualRate;
    // Cut to whole nanoseconds: 60 Hz gives 16,666,666.
    return std::chrono::nanoseconds(static_cast<long long>(1e9 / rate));
}

// Shows the pressed face, pauses, then shows the released face and pauses again. It returns only
// after both pauses, so the caller's own work starts with the released face in place.
void PressButton(ImageButton& image, const FaceStore& faces, int pressedFace, int releasedFace) {
    image.ShowFace(pressedFace, faces.Face(pressedFace));
    const std::chrono::nanoseconds frame = image.FrameTime();
    // Painted now, so the frame is counted from the moment the face is on the screen; the
    // pause's passes alone would take well under a millisecond.
    if (frame > std::chrono::nanoseconds::zero()) image.repaint();
    YieldEvents(kPausePressedFace, frame);
    image.ShowFace(releasedFace, faces.Face(releasedFace));
    YieldEvents(kPauseReleasedFace);
}

void DrawButtonFrames(FormImage& form) {
    const QColor dark(kFrameShadow.r, kFrameShadow.g, kFrameShadow.b);
    const QColor light(kFrameLight.r, kFrameLight.g, kFrameLight.b);
    const MainWindowLayout& at = kMainWindowLayout;
    // Four passes over the frame grid, each row by row and within a row column by column.
    enum Edge { Top, Left, Bottom, Right };
    // Top and left are dark, bottom and right light, which makes the frames look sunken. The light
    // passes come last, so their colour stays wherever they meet a dark line.
    for (Edge edge : {Top, Left, Bottom, Right}) {
        for (int row = 1; row <= kToolbarRows; ++row) {
            for (int column = 1; column <= kToolbarColumns; ++column) {
                // Rows and columns count from 1: column 1 starts at frameGridLeft, column 3 two
                // pitches further right.
                const int x = at.frameGridLeft + at.frameColumnPitch * (column - 1);
                const int y = at.frameGridTop + at.frameRowPitch * (row - 1);
                const int w = at.frameWidth;
                const int h = at.frameHeight;
                switch (edge) {
                    case Top:
                        form.DrawLine(x, y, x + w, y, dark);
                        break;
                    case Left:
                        form.DrawLine(x, y, x, y + h, dark);
                        break;
                    case Bottom:
                        form.DrawLine(x, y + h, x + w, y + h, light);
                        break;
                    case Right:
                        // The right edge has its own offset, frameRightEdge, so changing
                        // frameWidth alone moves only the ends of the horizontal lines.
                        form.DrawLine(x + at.frameRightEdge, y, x + at.frameRightEdge, y + h,
                                      light);
                        break;
                }
            }
        }
    }
}

}  // namespace qw
