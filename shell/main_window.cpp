/*
 * Builds the main window from tables and turns each pick into one signal. The constructor makes
 * the form first, since the canvas view, toolbar buttons and labels are its children, and then
 * runs the three builders. Each builder files its widgets in a map by command or label role, which
 * the lookups at the end read. A menu item and a toolbar button for the same command emit the same
 * signal and differ only in the origin they pass.
 */
#include "shell/main_window.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <optional>

#include "assets/button_faces.h"
#include "shell/canvas_view.h"
#include "shell/form_image.h"
#include "shell/layout.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "widgets/widget_parts.h"

namespace qw {

namespace {

struct MenuItem {
    const char* name;
    const char* caption;             // "-" for a separator
    std::optional<Command> command;  // none for a separator
};

struct Menu {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

// Built on the first call and kept for the program's life. The letter after "&" is the item's key
// and differs from the others within its menu: File uses N, S, P, w and x.
const std::vector<Menu>& Menus() {
    static const std::vector<Menu> menus = {
        {"menufile",
         "&File",
         {{"menunew", "&New", Command::New},
          {"menusave", "&Save As...", Command::SaveAs},
          {"dum1", "-", {}},
          {"menuprint", "&Print Maze", Command::Print},
          {"menuwithout", "Print &with Solution", Command::PrintWithSolution},
          {"dum2", "-", {}},
          {"menuexit", "&Exit", Command::Exit}}},
        {"menumaze",
         "&Maze",
         {{"menuinit", "&Initialize", Command::Initialize},
          {"menubuild", "&Build Maze", Command::Build},
          {"menusol", "Show &Solution", Command::ShowSolution},
          {"dum4", "-", {}},
          {"menutrash", "&Trash", Command::Trash}}},
        {"menuhelp",
         "&Help",
         {{"ordmen", "&Ordering", Command::Ordering},
          {"dum5", "-", {}},
          {"menuabout", "&About Quirkwall ", Command::About},
          {"contmenu", "&Contacting Author", Command::Contact},
          {"dum9", "-", {}},
          {"menufeat", "Help with &Features", Command::HelpFeatures}}},
    };
    return menus;
}

}  // namespace

MainWindow::MainWindow(const CanvasSurface& canvas) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Quirkwall"));
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());

    // Qt's parent ownership deletes the form and its children with the window; the class keeps
    // plain pointers to them.
    form_ = new FormImage(this);
    setCentralWidget(form_);

    canvasView_ = new CanvasView(canvas, form_);
    // The canvas starts at 3720 twips, clear of the toolbar frames, whose last column ends at 240
    // + 2 * 1080 + 975 = 3375.
    canvasView_->setGeometry(TwipsRect(kMainWindowLayout.canvas));

    BuildMenus();
    BuildToolbar();
    BuildInfoLabels();
    new FocusMarkWatch(this);
}

void MainWindow::BuildMenus() {
    for (const Menu& m : Menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        // The menu and the action that opens it are separate objects, so both get the name and a
        // search for either type finds it.
        menu->menuAction()->setObjectName(QString::fromLatin1(m.name));
        for (const MenuItem& item : m.items) {
            QAction* action = item.command ? menu->addAction(QString::fromLatin1(item.caption))
                                           : menu->addSeparator();
            action->setObjectName(QString::fromLatin1(item.name));
            // Separators are named too but carry no command, so they get no map entry and no
            // connection.
            if (!item.command) continue;
            const Command command = *item.command;
            // One entry per command: were a command listed twice, both items would still emit, but
            // menuItem would find only the later one.
            menuItems_[command] = action;
            connect(action, &QAction::triggered, this,
                    [this, command] { emit commandPicked(command, Origin::Menu); });
        }
    }
}

void MainWindow::BuildToolbar() {
    for (const ToolbarButton& b : kToolbarButtons) {
        auto* image = new ImageButton(form_);
        image->setObjectName(QString::fromLatin1(b.image));
        image->setGeometry(TwipsRect(b.left, b.top, kButtonSideTwips, kButtonSideTwips));
        // A picture has no text of its own; its caption names it for assistive tools.
        image->setAccessibleName(QString::fromLatin1(b.caption));
        // Copied so that the lambda holds the command itself, not a reference to the loop's
        // variable.
        const Command command = b.command;
        buttons_[command] = image;
        connect(image, &ImageButton::clicked, this,
                [this, command] { emit commandPicked(command, Origin::Toolbar); });

        QLabel* caption =
            MakeLabel(form_, b.label, QString::fromLatin1(b.caption),
                      TwipsRect(b.labelLeft, b.labelTop, b.labelWidth, kCaptionHeightTwips));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Without a fill of its own, the caption lets what is drawn on the form show through.
        caption->setAutoFillBackground(false);
    }
}

void MainWindow::BuildInfoLabels() {
    const MainWindowLayout& at = kMainWindowLayout;
    const struct {
        InfoLabel role;
        const char* name;
        const char* caption;
        int top;
    } labels[] = {{InfoLabel::Width, "Label8", "Width:", at.widthLabelTop},
                  {InfoLabel::Height, "Label9", "Height:", at.heightLabelTop},
                  {InfoLabel::Time, "Label10", "Time to Build:", at.timeLabelTop}};
    // The tops are 360 twips apart and each label is 255 high, which leaves a gap of 105 between
    // neighbours.
    for (const auto& l : labels) {
        QLabel* label =
            MakeLabel(form_, l.name, QString::fromLatin1(l.caption),
                      TwipsRect(at.infoLabelLeft, l.top, at.infoLabelWidth, at.infoLabelHeight));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        infoLabels_[l.role] = label;
    }
}

namespace {

// Uses find because operator[] would add a null entry for a missing key, and cannot be called on a
// const map at all.
template <class Key, class Widget>
Widget* Find(const std::map<Key, Widget*>& widgets, Key key) {
    const auto it = widgets.find(key);
    return it == widgets.end() ? nullptr : it->second;
}

}  // namespace

ImageButton* MainWindow::button(Command command) const { return Find(buttons_, command); }

QAction* MainWindow::menuItem(Command command) const { return Find(menuItems_, command); }

QLabel* MainWindow::infoLabel(InfoLabel label) const { return Find(infoLabels_, label); }

// With no handler set the window closes. Otherwise the handler decides, and ignoring the event
// keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closeHandler_ || closeHandler_())
        event->accept();
    else
        event->ignore();
}

}  // namespace qw
