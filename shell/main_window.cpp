#include "shell/main_window.h"

#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

#include "assets/button_faces.h"
#include "shell/canvas_view.h"
#include "shell/fonts.h"
#include "shell/form_image.h"
#include "shell/twips.h"

namespace qw {

namespace {

struct MenuItem {
    const char* name;
    const char* caption;  // "-" for a separator
};

struct Menu {
    const char* name;
    const char* caption;
    std::vector<MenuItem> items;
};

const std::vector<Menu>& Menus() {
    static const std::vector<Menu> menus = {
        {"menufile",
         "&File",
         {{"menunew", "&New"},
          {"menusave", "&Save As..."},
          {"dum1", "-"},
          {"menuprint", "&Print Maze"},
          {"menuwithout", "Print &with Solution"},
          {"dum2", "-"},
          {"menuexit", "&Exit"}}},
        {"menumaze",
         "&Maze",
         {{"menuinit", "&Initialize"},
          {"menubuild", "&Build Maze"},
          {"menusol", "Show &Solution"},
          {"dum4", "-"},
          {"menutrash", "&Trash"}}},
        {"menuhelp",
         "&Help",
         {{"ordmen", "&Ordering"},
          {"dum5", "-"},
          {"menuabout", "&About Quirkwall "},
          {"contmenu", "&Contacting Author"},
          {"dum9", "-"},
          {"menufeat", "Help with &Features"}}},
    };
    return menus;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(LabelFont());
    label->setGeometry(place);
    return label;
}

}  // namespace

MainWindow::MainWindow(const CanvasSurface& canvas) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Quirkwall"));
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());

    form_ = new FormImage(this);
    setCentralWidget(form_);

    canvasView_ = new CanvasView(canvas, form_);
    canvasView_->setGeometry(TwipsRect(3720, 0, 5655, 5535));

    BuildMenus();
    BuildToolbar();
    BuildInfoLabels();
}

void MainWindow::BuildMenus() {
    for (const Menu& m : Menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(m.caption));
        menu->setObjectName(QString::fromLatin1(m.name));
        menu->menuAction()->setObjectName(QString::fromLatin1(m.name));
        for (const MenuItem& item : m.items) {
            const QString name = QString::fromLatin1(item.name);
            QAction* action = QString::fromLatin1(item.caption) == QLatin1String("-")
                                  ? menu->addSeparator()
                                  : menu->addAction(QString::fromLatin1(item.caption));
            action->setObjectName(name);
            menuItems_[name] = action;
            if (!action->isSeparator())
                connect(action, &QAction::triggered, this,
                        [this, name] { emit commandPicked(name); });
        }
    }
}

void MainWindow::BuildToolbar() {
    for (const ToolbarButton& b : kToolbarButtons) {
        const QString name = QString::fromLatin1(b.image);
        auto* image = new ImageButton(form_);
        image->setObjectName(name);
        image->setGeometry(TwipsRect(b.left, b.top, kButtonSideTwips, kButtonSideTwips));
        // A picture has no text of its own; its caption names it for assistive tools.
        image->setAccessibleName(QString::fromLatin1(b.caption));
        buttons_[name] = image;
        connect(image, &ImageButton::clicked, this, [this, name] { emit commandPicked(name); });

        QLabel* caption =
            MakeLabel(form_, QString::fromLatin1(b.label), QString::fromLatin1(b.caption),
                      TwipsRect(b.labelLeft, b.labelTop, b.labelWidth, kCaptionHeightTwips));
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        caption->setAutoFillBackground(false);
    }
}

void MainWindow::BuildInfoLabels() {
    const struct {
        int number;
        const char* caption;
        int top;
    } labels[] = {{8, "Width:", 4440}, {9, "Height:", 4800}, {10, "Time to Build:", 5160}};
    for (const auto& l : labels) {
        QLabel* label = MakeLabel(form_, QStringLiteral("Label%1").arg(l.number),
                                  QString::fromLatin1(l.caption), TwipsRect(360, l.top, 2895, 255));
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        infoLabels_[l.number] = label;
    }
}

ImageButton* MainWindow::button(const QString& image) const {
    const auto it = buttons_.find(image);
    return it == buttons_.end() ? nullptr : it->second;
}

QLabel* MainWindow::infoLabel(int number) const {
    const auto it = infoLabels_.find(number);
    return it == infoLabels_.end() ? nullptr : it->second;
}

QAction* MainWindow::menuItem(const QString& name) const {
    const auto it = menuItems_.find(name);
    return it == menuItems_.end() ? nullptr : it->second;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!closeHandler_ || closeHandler_())
        event->accept();
    else
        event->ignore();
}

}  // namespace qw
