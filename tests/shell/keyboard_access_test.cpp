// The toolbar from the keyboard: Tab walks the buttons in the order they are seen, Space and
// Enter press the focused one down the same path as a click, and the focus mark shows only once a
// key is used.
#include <QAccessible>
#include <QKeyEvent>

#include "shell/canvas_view.h"
#include "shell/sound_dialog.h"
#include "tests/shell/shell_fixture.h"

namespace qw::test {
namespace {

class KeyboardAccessTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Activate();
    }

    // The main window made the active one, as the window manager does when a window of the
    // program closes; the offscreen platform leaves no window active then.
    void Activate() {
        W().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&W()));
    }

    ImageButton* Focus(Command command) {
        ImageButton* button = W().button(command);
        button->setFocus(Qt::TabFocusReason);
        return button;
    }

    std::string Focused() const {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName().toStdString() : "(nothing)";
    }

    // The faces the button shows while `press` runs, sampled at every pass of the event loop
    // that the press animation makes.
    std::vector<int> FacesDuring(Command command, const std::function<void()>& press) {
        ImageButton* button = W().button(command);
        std::vector<int> faces{button->face()};
        QTimer sampler;
        sampler.setInterval(0);
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            if (faces.back() != button->face()) faces.push_back(button->face());
        });
        sampler.start();
        press();
        if (faces.back() != button->face()) faces.push_back(button->face());
        return faces;
    }
};

TEST_F(KeyboardAccessTest, TabWalksTheToolbarRowByRowAndComesRoundBothWays) {
    // The frame grid's order is the order the buttons are seen in: left to right, top to bottom.
    std::vector<std::string> expected;
    for (const ToolbarButton& b : kToolbarButtons) expected.push_back(b.image);
    for (size_t i = 1; i < kToolbarButtons.size(); ++i) {
        const ToolbarButton& before = kToolbarButtons[i - 1];
        const ToolbarButton& after = kToolbarButtons[i];
        ASSERT_TRUE(after.top > before.top || (after.top == before.top && after.left > before.left))
            << after.image << " is not after " << before.image << " on the screen";
    }

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool forward;
    } ways[] = {{Qt::Key_Tab, Qt::NoModifier, true}, {Qt::Key_Backtab, Qt::ShiftModifier, false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.forward ? "Tab" : "Shift+Tab");
        Focus(kToolbarButtons.front().command);
        std::vector<std::string> reached;
        for (size_t i = 0; i <= kToolbarButtons.size(); ++i) {
            reached.push_back(Focused());
            QTest::keyClick(QApplication::focusWidget(), way.key, way.modifiers);
        }
        std::vector<std::string> want = expected;
        if (!way.forward) std::reverse(want.begin() + 1, want.end());
        want.push_back(want.front());
        EXPECT_EQ(reached, want);
    }
    // And assistive tools are told that each button takes the focus.
    for (const ToolbarButton& b : kToolbarButtons) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(W().button(b.command));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->state().focusable) << b.image;
    }
}

TEST_F(KeyboardAccessTest, AClickNeverMovesTheFocus) {
    // The focus the main window keeps, and gives back when it is active again after the windows
    // that the commands open.
    ImageButton* build = Focus(Command::Build);
    for (const Command clicked : {Command::Initialize, Command::Build, Command::ShowSolution}) {
        log_.clear();
        Pick(clicked, Origin::Toolbar);
        EXPECT_FALSE(log_.empty()) << "the click did not get through";
        EXPECT_EQ(W().focusWidget(), build) << Way{clicked, Origin::Toolbar};
    }
}

TEST_F(KeyboardAccessTest, SpaceAndEnterPressTheFocusedButtonAsTheMouseDoes) {
    const EventLog clicked = ClickedLog(Command::Build);
    ASSERT_FALSE(clicked.empty());
    const ToolbarButton& build = *FindToolbarButton(Command::Build);
    const std::vector<int> animation = {build.releasedFace, build.pressedFace, build.releasedFace};
    EXPECT_EQ(FacesDuring(Command::Build, [&] { Pick(Command::Build, Origin::Toolbar); }),
              animation);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        log_.clear();
        ImageButton* focused = Focus(Command::Build);
        EXPECT_EQ(FacesDuring(Command::Build, [&] { QTest::keyClick(focused, key); }), animation);
        EXPECT_EQ(log_, clicked);
    }
}

TEST_F(KeyboardAccessTest, OnlyTheBareKeysPressAndAHeldKeyPressesOnce) {
    ImageButton* build = Focus(Command::Build);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool autoRepeat;
    } ignored[] = {{Qt::Key_Space, Qt::NoModifier, true},
                   {Qt::Key_Return, Qt::NoModifier, true},
                   {Qt::Key_Space, Qt::ControlModifier, false},
                   {Qt::Key_Return, Qt::AltModifier, false},
                   {Qt::Key_B, Qt::NoModifier, false}};
    for (const auto& k : ignored) {
        SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString() +
                     (k.autoRepeat ? " repeated" : ""));
        log_.clear();
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, QString(), k.autoRepeat);
        QApplication::sendEvent(build, &press);
        EXPECT_TRUE(log_.empty());
        EXPECT_EQ(S().isBuilt, 0);
    }
}

TEST_F(KeyboardAccessTest, SpaceOnTheSoundButtonOpensTheSoundDialog) {
    ASSERT_EQ(W().menuItem(Command::Sound), nullptr);
    int opened = 0;
    answerer_->onDialog = [&](QDialog& modal) {
        if (qobject_cast<SoundDialog*>(&modal) && modal.windowTitle() == kSoundDialogTitle)
            ++opened;
        modal.reject();
    };
    const EventLog clicked = ClickedLog(Command::Sound);
    ASSERT_EQ(opened, 1) << "the mouse did not open the Sound dialog";
    Activate();

    // Reached by Tab from the first button, as a user without a mouse gets there.
    Focus(kToolbarButtons.front().command);
    const std::string sound = FindToolbarButton(Command::Sound)->image;
    for (size_t i = 0; i < kToolbarButtons.size() && Focused() != sound; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(Focused(), sound);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    answerer_->onDialog = nullptr;
    EXPECT_EQ(opened, 2) << "Space did not open the Sound dialog";
    EXPECT_EQ(log_, clicked);
}

TEST_F(KeyboardAccessTest, FocusMarkShowsAfterAKeyAndGoesWithAMousePress) {
    ImageButton* build = Focus(Command::Build);
    const QImage face = build->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    auto shown = [build] { return build->grab().toImage().convertToFormat(QImage::Format_RGB32); };

    QTest::mouseClick(&W().canvasView(), Qt::LeftButton);
    const QImage plain = shown();
    EXPECT_EQ(plain.copy(face.rect()), face) << "a mark drawn while the mouse is in use";

    QTest::keyClick(build, Qt::Key_Shift);
    const QImage marked = shown();
    ASSERT_EQ(marked.size(), plain.size());
    int dots = 0, outside = 0;
    for (int y = 0; y < marked.height(); ++y) {
        for (int x = 0; x < marked.width(); ++x) {
            if (marked.pixel(x, y) == plain.pixel(x, y)) continue;
            const bool onMark = x == kFocusMarkInset || y == kFocusMarkInset ||
                                x == marked.width() - 1 - kFocusMarkInset ||
                                y == marked.height() - 1 - kFocusMarkInset;
            (onMark ? dots : outside)++;
        }
    }
    EXPECT_GT(dots, 20) << "no dotted focus mark inside the bevel";
    EXPECT_EQ(outside, 0) << "the mark touches the face beyond its rectangle";

    // Only the focused button carries it.
    QTest::keyClick(build, Qt::Key_Tab);
    EXPECT_EQ(shown(), plain) << "the mark stayed behind when the focus moved on";

    Focus(Command::Build);
    QTest::mouseClick(&W().canvasView(), Qt::LeftButton);
    EXPECT_EQ(shown(), plain) << "the mark stays after a mouse press";
}

}  // namespace
}  // namespace qw::test
