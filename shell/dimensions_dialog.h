// Form3, the Dimensions dialog: two scroll bars for the number of columns and rows of the next
// maze. Every change is written into mazeWidth / mazeHeight at once. Done asks for the grid to
// be initialised (doneClicked); Cancel only closes. Modeless; closing it deletes it, so each
// opening starts from the current size fields.
#pragma once

#include <QWidget>

#include "engine/initialize.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace qw {

struct ProgramState;
class SoundPlayer;

class DimensionsDialog : public QWidget {
    Q_OBJECT
  public:
    DimensionsDialog(ProgramState& state, SoundPlayer& sound, QWidget* owner = nullptr);

    QScrollBar* widthBar() const { return width_; }
    QScrollBar* heightBar() const { return height_; }
    QPushButton* doneButton() const { return done_; }
    QPushButton* cancelButton() const { return cancel_; }

  signals:
    // Done was pressed (after its click): the owner initialises the grid and then closes the
    // dialog.
    void doneClicked();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void WidthChanged(int value);
    void HeightChanged(int value);
    QScrollBar* MakeBar(QGroupBox* frame, const char* name);

    ProgramState& state_;
    SoundPlayer& sound_;
    QScrollBar* width_ = nullptr;
    QScrollBar* height_ = nullptr;
    QLabel* widthLabel_ = nullptr;
    QLabel* heightLabel_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace qw
