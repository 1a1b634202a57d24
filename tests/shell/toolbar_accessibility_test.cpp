// The toolbar through the accessibility interfaces: an assistive tool sees each button as a
// named push button with a press action, and the information labels by the text they show.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include "tests/shell/shell_fixture.h"

namespace qw::test {
namespace {

using ToolbarAccessibilityTest = ShellTest;

TEST_F(ToolbarAccessibilityTest, ToolbarButtonsArePushButtonsNamedByTheirCaptions) {
    for (const ToolbarButton& b : kToolbarButtons) {
        SCOPED_TRACE(b.image);
        // Qt owns the interface it returns and keeps it in its own cache, so the test must not
        // delete it.
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(W().button(b.command));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name), QString::fromLatin1(b.caption));
        // Fatal, unlike the role and name checks, because the next line dereferences the action
        // interface; a failure here ends the test for the remaining buttons too.
        ASSERT_NE(button->actionInterface(), nullptr);
        EXPECT_TRUE(button->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
}

TEST_F(ToolbarAccessibilityTest, PressActionGoesDownTheClickPath) {
    // The reference log comes from a real click on the same button. It is taken first, and log_
    // must be empty again afterwards for the check after doAction to hold.
    const EventLog clicked = ClickedLog(Command::Build);
    QAccessibleInterface* build = QAccessible::queryAccessibleInterface(W().button(Command::Build));
    build->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(log_.empty()) << "the command ran inside the tool's request";
    // The wait runs the event loop, which lets the deferred press go ahead. It ends once log_ is
    // as long as the reference, and the comparison after it then checks the entries and their
    // order.
    EXPECT_TRUE(QTest::qWaitFor([&] { return log_.size() >= clicked.size(); }, 5000));
    EXPECT_EQ(log_, clicked);
}

TEST_F(ToolbarAccessibilityTest, InfoLabelsExposeTheTextTheyShow) {
    Initialize(20, 15);
    for (const InfoLabel which : {InfoLabel::Width, InfoLabel::Height, InfoLabel::Time}) {
        QLabel* label = W().infoLabel(which);
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->role(), QAccessible::StaticText);
        EXPECT_EQ(shown->text(QAccessible::Name), label->text());
    }
    // The loop would also pass if label and name were both empty; the width 20 given to Initialize
    // ties the name to real content.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(W().infoLabel(InfoLabel::Width))
                    ->text(QAccessible::Name)
                    .contains(QLatin1String("20")));
}

TEST_F(ToolbarAccessibilityTest, DimensionsScrollBarsAreNamedByTheirFrames) {
    DimensionsDialog* dialog = OpenDimensions();
    // Must come before the table, whose initializers already call through dialog.
    ASSERT_NE(dialog, nullptr);
    const struct {
        QScrollBar* bar;
        const char* name;
    } bars[] = {{dialog->widthBar(), "Width"}, {dialog->heightBar(), "Height"}};
    for (const auto& b : bars) {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(b.bar);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->role(), QAccessible::ScrollBar);
        EXPECT_EQ(bar->text(QAccessible::Name), QString::fromLatin1(b.name));
    }
}

}  // namespace
}  // namespace qw::test
