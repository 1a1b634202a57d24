// The program's windows and picture boxes through the accessibility interfaces: a window made
// from a plain widget is a dialog, a picture box an image named by what it shows, and the
// toolkit's own windows (the menus) keep the interfaces the toolkit gives them.
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>

#include "shell/canvas_view.h"
#include "tests/shell/shell_fixture.h"

namespace qw::test {
namespace {

class WindowAccessibilityTest : public ShellTest {};

QAccessibleInterface* Seen(QObject* object) {
    QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(seen, nullptr);
    return seen;
}

TEST_F(WindowAccessibilityTest, ProgramWindowsAreDialogsNamedByTheirTitles) {
    DimensionsDialog* dimensions = OpenDimensions();
    ASSERT_NE(dimensions, nullptr);
    const struct {
        QWidget* window;
        QAccessible::Role role;
        const char* name;
    } windows[] = {{dimensions, QAccessible::Dialog, "Maze Dimensions"},
                   {&shell_->progressWindow(), QAccessible::Dialog, "One Moment Please..."},
                   {&W(), QAccessible::Window, "Quirkwall 4.0"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        QAccessibleInterface* seen = Seen(w.window);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->role(), w.role);
        EXPECT_EQ(seen->text(QAccessible::Name), QString::fromLatin1(w.name));
    }
}

TEST_F(WindowAccessibilityTest, CanvasIsAnImageNamedByWhatItShows) {
    QAccessibleInterface* canvas = Seen(&W().canvasView());
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->role(), QAccessible::Graphic);
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Maze"));
}

TEST_F(WindowAccessibilityTest, MenusKeepTheToolkitsInterfaces) {
    QList<QMenu*> menus;
    for (QAction* top : W().menuBar()->actions())
        if (top->menu()) menus << top->menu();
    ASSERT_EQ(menus.size(), 3);
    for (QMenu* menu : menus) {
        SCOPED_TRACE(menu->objectName().toStdString());
        QAccessibleInterface* seen = Seen(menu);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->role(), QAccessible::PopupMenu);
        ASSERT_GT(seen->childCount(), 0);
        EXPECT_EQ(seen->child(0)->role(), QAccessible::MenuItem);
    }
}

}  // namespace
}  // namespace qw::test
