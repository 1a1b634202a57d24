// Form2, the main window: the maze canvas, the toolbar with its captions and frames, the three
// information labels and the menus. It only shows things and reports what the user picked; the
// command table decides what happens.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <functional>
#include <map>

#include "engine/effects.h"
#include "shell/command_id.h"
#include "shell/toolbar.h"

namespace qw {

class CanvasSurface;
class CanvasView;
class FormImage;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(const CanvasSurface& canvas);

    FormImage& formImage() const { return *form_; }
    CanvasView& canvasView() const { return *canvasView_; }
    // The toolbar button or the menu item that gives `command`; null where there is none.
    ImageButton* button(Command command) const;
    QAction* menuItem(Command command) const;
    QLabel* infoLabel(InfoLabel label) const;

    // Decides what closing the window with its close box does; returns true when the window may
    // close.
    void setCloseHandler(std::function<bool()> handler) { closeHandler_ = std::move(handler); }

  signals:
    // A menu item or toolbar button was picked.
    void commandPicked(qw::Command command, qw::Origin origin);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void BuildToolbar();
    void BuildInfoLabels();

    FormImage* form_ = nullptr;
    CanvasView* canvasView_ = nullptr;
    std::map<Command, ImageButton*> buttons_;
    std::map<InfoLabel, QLabel*> infoLabels_;
    std::map<Command, QAction*> menuItems_;
    std::function<bool()> closeHandler_;
};

}  // namespace qw
