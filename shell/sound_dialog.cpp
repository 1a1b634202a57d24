#include "shell/sound_dialog.h"

#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include "settings/sound.h"
#include "shell/layout.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "widgets/widget_parts.h"

namespace qw {

namespace {

// An option button that takes a click anywhere in its box. Qt's own takes it only on the round
// button and the caption, a box the width of the text instead of the one the dialog gives it.
class OptionButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

QRadioButton* MakeOption(QWidget* frame, const char* name, const QString& text, QRect place) {
    auto* option = new OptionButton(text, frame);
    option->setObjectName(QString::fromLatin1(name));
    option->setFont(LabelFont());
    option->setGeometry(place);
    return option;
}

// The buttons' background is the system's window colour, the one text fields have.
void SetWindowColourBackground(QPushButton& button) {
    QPalette palette = button.palette();
    // Only the Button role of a copy changes, to the Base colour; the copy takes effect once it is
    // set back.
    palette.setColor(QPalette::Button, palette.color(QPalette::Base));
    button.setPalette(palette);
}

}  // namespace

SoundDialog::SoundDialog(ProgramState& state, SoundPlayer& sound, QWidget* owner)
    // Fixed border; a title bar with the close box but no minimise or maximise button.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      state_(state),
      sound_(sound) {
    setObjectName(QStringLiteral("sndonoffform"));
    setWindowTitle(QString::fromLatin1(kSoundDialogTitle));
    setFont(WindowFont());
    setModal(true);
    const SoundDialogLayout& at = kSoundDialogLayout;
    const QRect place = TwipsRect(at.window);
    setFixedSize(place.size());
    move(place.topLeft());

    QGroupBox* frame =
        MakeFrame(this, "Frame1", QStringLiteral("Quirkwall Sound Effects"), TwipsRect(at.frame));
    soundOn_ = MakeOption(frame, "Option1", QStringLiteral("Sound On"), TwipsRect(at.soundOn));
    soundOff_ = MakeOption(frame, "Option2", QStringLiteral("Sound Off"), TwipsRect(at.soundOff));
    done_ = MakeButton(this, "Command1", QStringLiteral("&Done"), TwipsRect(at.doneButton));
    save_ = MakeButton(this, "Command2", QStringLiteral("&Save"), TwipsRect(at.saveButton));
    SetWindowColourBackground(*done_);
    SetWindowColourBackground(*save_);

    // The load: the selection from soundOn; any value but 1 means off.
    QRadioButton* selected = state_.soundOn == 1 ? soundOn_ : soundOff_;
    // Checking one option is enough: the other is unchecked by their shared parent.
    selected->setChecked(true);
    selected->setFocus();

    connect(done_, &QPushButton::clicked, this, [this] { Leave(Outcome::Done); });
    connect(save_, &QPushButton::clicked, this, [this] { Leave(Outcome::Save); });
}

void SoundDialog::Leave(Outcome outcome) {
    // Stored before the click: going from on to off passes 0 to PlayClick, going from off to on
    // passes 1.
    state_.soundOn = soundOn_->isChecked() ? 1 : 0;
    PlayClick(state_.soundOn, sound_);
    // Set before accept, which emits the dialog's signals, so a slot on them already reads the
    // final outcome.
    outcome_ = outcome;
    accept();
}

}  // namespace qw
