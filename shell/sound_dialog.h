// sndonoffform, the Sound dialog: switches the click and the start-up sound on or off. Its
// option buttons start from soundOn each time it opens. Done applies the choice for this run,
// Save also asks for the settings file to be written once the dialog has closed; the close box
// applies nothing. Shown modally; each opening makes a new dialog.
#pragma once

#include <QDialog>

#include "engine/maze_grid.h"

class QPushButton;
class QRadioButton;

namespace qw {

class SoundPlayer;

inline constexpr char kSoundDialogTitle[] = "Sound On/Off";

class SoundDialog : public QDialog {
    Q_OBJECT
  public:
    // How the dialog was left.
    enum class Outcome {
        Closed,  // by the close box (or Escape): nothing applied
        Done,
        Save,  // the caller writes the settings file
    };

    SoundDialog(ProgramState& state, SoundPlayer& sound, QWidget* owner = nullptr);

    Outcome outcome() const { return outcome_; }

    QRadioButton* soundOnOption() const { return soundOn_; }
    QRadioButton* soundOffOption() const { return soundOff_; }
    QPushButton* doneButton() const { return done_; }
    QPushButton* saveButton() const { return save_; }

  private:
    // soundOn from the selection, the click (which follows the new setting), then closed.
    void Leave(Outcome outcome);

    ProgramState& state_;
    SoundPlayer& sound_;
    Outcome outcome_ = Outcome::Closed;
    QRadioButton* soundOn_ = nullptr;
    QRadioButton* soundOff_ = nullptr;
    QPushButton* done_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace qw
