// sndonoffform on the real widgets, opened from the Sound button of the running program: the
// selection it opens with, Done, Save and the close box from each starting value of soundOn,
// the settings file it leaves, and its controls as laid out and painted.
#include <QGroupBox>
#include <QRadioButton>

#include "shell/layout.h"
#include "shell/sound_dialog.h"
#include "tests/shell/shell_fixture.h"
#include "widgets/fonts.h"

namespace qw::test {
namespace {

const std::string kClick = "click click1.wav";
const std::string kSavedBox = std::string("box Save Settings: ") + kSettingsSavedText;
const std::string kBeep = "beep";

std::string SettingsFileWith(int soundOn) {
    return "Quirkwall 4_0 ini file\r\nQuirkwall maze generator\r\n 6645 \r\n 9575 \r\n 30 \r\n"
           " 30 \r\n " +
           std::to_string(soundOn) + " \r\n";
}

// A click on the option's round button, as a user selects it.
void ClickOption(QRadioButton* option) {
    QTest::mouseClick(option, Qt::LeftButton, {},
                      QPoint(option->height() / 2, option->height() / 2));
}

class SoundDialogTest : public ShellTest {
  protected:
    // Presses the Sound button; `act` runs on the dialog once it is up and must close it. The
    // press returns once the dialog is closed and its Save is done.
    void WithSoundDialog(const std::function<void(SoundDialog&)>& act) {
        bool ran = false;
        answerer_->onDialog = [&](QDialog& modal) {
            auto* dialog = qobject_cast<SoundDialog*>(&modal);
            ASSERT_NE(dialog, nullptr) << modal.objectName().toStdString();
            ran = true;
            act(*dialog);
        };
        // Save's message comes after the dialog has gone.
        answerer_->onMessageBox = [this](QMessageBox&) {
            for (SoundDialog* d : W().findChildren<SoundDialog*>())
                if (d->isVisible()) log_.push_back("message over the open dialog");
        };
        Pick(Command::Sound, Origin::Toolbar);
        answerer_->onDialog = nullptr;
        answerer_->onMessageBox = nullptr;
        EXPECT_TRUE(ran) << "the Sound dialog did not open";
    }

    std::string FileNow() const {
        QFile file(QString::fromStdString(Path(kSettingsFileName)));
        if (!file.open(QIODevice::ReadOnly)) return "<no file>";
        return file.readAll().toStdString();
    }
};

enum class Choose { Nothing, SoundOn, SoundOff };
enum class Leave { Done, Save, CloseBox };
// What keeps the settings file from being written: a folder of its name.
enum class File { Writable, Unwritable };

struct Case {
    const char* name;
    i16 soundOnBefore;
    Choose pick;
    Leave leave;
    File file;
    i16 soundOnAfter;
    std::vector<std::string> log;  // once the dialog is up
    std::optional<std::string> fileAfter;
};
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

const std::string kUntouched = SettingsFileWith(1);

const Case kCases[] = {
    // Done applies the selection for the run; its click follows the new setting.
    {"OnDoneUnchanged", 1, Choose::Nothing, Leave::Done, File::Writable, 1, {kClick}, kUntouched},
    {"OnSwitchedOffDoneIsSilent",
     1,
     Choose::SoundOff,
     Leave::Done,
     File::Writable,
     0,
     {},
     kUntouched},
    {"OffSwitchedOnDoneClicks",
     0,
     Choose::SoundOn,
     Leave::Done,
     File::Writable,
     1,
     {kClick},
     kUntouched},
    {"FiveDoneUnchangedBecomesZero",
     5,
     Choose::Nothing,
     Leave::Done,
     File::Writable,
     0,
     {},
     kUntouched},
    // Save: the same, then the file rewritten and its message once the dialog has gone.
    {"OnSwitchedOffSave",
     1,
     Choose::SoundOff,
     Leave::Save,
     File::Writable,
     0,
     {kSavedBox},
     SettingsFileWith(0)},
    {"OffSwitchedOnSave",
     0,
     Choose::SoundOn,
     Leave::Save,
     File::Writable,
     1,
     {kClick, kSavedBox},
     SettingsFileWith(1)},
    {"FiveSaveUnchangedWritesZero",
     5,
     Choose::Nothing,
     Leave::Save,
     File::Writable,
     0,
     {kSavedBox},
     SettingsFileWith(0)},
    {"SaveToAnUnwritableFileBeepsOnceAndKeepsTheNewSetting",
     1,
     Choose::SoundOff,
     Leave::Save,
     File::Unwritable,
     0,
     {kBeep},
     std::nullopt},
    // The close box applies nothing, clicks nothing and writes nothing.
    {"OnChangedThenClosed",
     1,
     Choose::SoundOff,
     Leave::CloseBox,
     File::Writable,
     1,
     {},
     kUntouched},
    {"OffChangedThenClosed",
     0,
     Choose::SoundOn,
     Leave::CloseBox,
     File::Writable,
     0,
     {},
     kUntouched},
    {"FiveClosed", 5, Choose::Nothing, Leave::CloseBox, File::Writable, 5, {}, kUntouched},
};

class SoundDialogCases : public SoundDialogTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SoundDialogCases, LeavesSoundOnClickAndFileAsThePartSays) {
    const Case& c = GetParam();
    S().soundOn = c.soundOnBefore;
    if (c.file == File::Unwritable) {
        ASSERT_TRUE(QFile::remove(QString::fromStdString(Path(kSettingsFileName))));
        ASSERT_TRUE(QDir(work_.path()).mkdir(QString::fromLatin1(kSettingsFileName)));
    }
    // The toolbar's own click comes first, by the setting before the dialog.
    std::vector<std::string> expected = c.log;
    if (c.soundOnBefore == 1) expected.insert(expected.begin(), kClick);

    WithSoundDialog([&](SoundDialog& d) {
        // Opened with the option that soundOn selects: on for 1, off for anything else.
        EXPECT_EQ(d.soundOnOption()->isChecked(), c.soundOnBefore == 1);
        EXPECT_EQ(d.soundOffOption()->isChecked(), c.soundOnBefore != 1);
        if (c.pick == Choose::SoundOn) ClickOption(d.soundOnOption());
        if (c.pick == Choose::SoundOff) ClickOption(d.soundOffOption());
        // Choosing an option applies nothing yet.
        EXPECT_EQ(S().soundOn, c.soundOnBefore);
        switch (c.leave) {
            case Leave::Done:
                QTest::mouseClick(d.doneButton(), Qt::LeftButton);
                break;
            case Leave::Save:
                QTest::mouseClick(d.saveButton(), Qt::LeftButton);
                break;
            case Leave::CloseBox:
                d.close();
                break;
        }
    });

    EXPECT_EQ(S().soundOn, c.soundOnAfter);
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(FileNow(), c.fileAfter.value_or("<no file>"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(W().findChildren<SoundDialog*>().isEmpty()) << "the dialog outlived its opening";
}

INSTANTIATE_TEST_SUITE_P(Ways, SoundDialogCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundDialogTest, OpensModallyFromTheSoundButtonOnlyAndAfreshEachTime) {
    EXPECT_EQ(W().menuItem(Command::Sound), nullptr) << "a menu item opens the Sound dialog";
    // A change left by the close box is gone at the next opening.
    WithSoundDialog([&](SoundDialog& d) {
        EXPECT_TRUE(d.isModal());
        EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(d.windowTitle(), kSoundDialogTitle);
        EXPECT_EQ(d.parentWidget(), &W());
        ClickOption(d.soundOffOption());
        d.close();
    });
    WithSoundDialog([&](SoundDialog& d) {
        EXPECT_TRUE(d.soundOnOption()->isChecked());
        // The access keys: Alt+S presses Save.
        QTest::keyClick(&d, Qt::Key_S, Qt::AltModifier);
    });
    EXPECT_EQ(log_, (EventLog{kClick, kClick, kClick, kSavedBox}));
}

// One row per control: its kind, text, place within its container and font.
struct ControlRow {
    const char* name;
    const char* text;
    TwipsBox place;
    bool bold;
};

TEST_F(SoundDialogTest, ControlsSitAtTheirPlacesInTheDesignFonts) {
    const SoundDialogLayout& at = kSoundDialogLayout;
    const ControlRow rows[] = {
        {"Frame1", "Quirkwall Sound Effects", at.frame, true},
        {"Option1", "Sound On", at.soundOn, false},
        {"Option2", "Sound Off", at.soundOff, false},
        {"Command1", "&Done", at.doneButton, false},
        {"Command2", "&Save", at.saveButton, false},
    };
    WithSoundDialog([&](SoundDialog& d) {
        EXPECT_EQ(d.pos(), TwipsRect(at.window).topLeft());
        EXPECT_EQ(d.size(), TwipsRect(at.window).size());
        // A fixed border: not resizable, no minimise or maximise button, but the close box.
        EXPECT_EQ(d.minimumSize(), d.maximumSize());
        EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(d.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        const QImage shot = d.grab().toImage();
        for (const ControlRow& row : rows) {
            SCOPED_TRACE(row.name);
            auto* w = d.findChild<QWidget*>(QString::fromLatin1(row.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->geometry(), TwipsRect(row.place));
            const QFont expected = DesignFont(kFormFontPoints, row.bold);
            EXPECT_EQ(w->font().family(), expected.family());
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), kFormFontPoints);
            EXPECT_EQ(w->font().bold(), row.bold);
            QString text;
            if (auto* frame = qobject_cast<QGroupBox*>(w)) text = frame->title();
            if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
            EXPECT_EQ(text, row.text);
            // The caption fits its control, and the control shows it: some ink in its place.
            const QString shown = QString(row.text).remove(QLatin1Char('&'));
            EXPECT_LT(QFontMetrics(w->font()).horizontalAdvance(shown), w->width());
            const QRect inDialog(w->mapTo(&d, QPoint(0, 0)), w->size());
            const QRgb background = shot.pixel(inDialog.right() - 1, inDialog.bottom() - 1);
            int ink = 0;
            for (int y = inDialog.top(); y <= inDialog.bottom(); ++y)
                for (int x = inDialog.left(); x <= inDialog.right(); ++x)
                    ink += qGray(shot.pixel(x, y)) < 100 && shot.pixel(x, y) != background;
            EXPECT_GT(ink, 10) << "nothing painted";
        }
        // The buttons have the system's window colour behind their captions.
        for (QPushButton* b : {d.doneButton(), d.saveButton()})
            EXPECT_EQ(b->palette().color(QPalette::Button), d.palette().color(QPalette::Base));
        d.close();
    });
}

// Each option button takes a click anywhere in its designed box, far past the end of its caption:
// at 100 and 160 pixels into Sound On's 169, and at the last pixel of either box.
TEST_F(SoundDialogTest, OptionButtonsTakeAClickAnywhereInTheirDesignedBoxes) {
    const SoundDialogLayout& at = kSoundDialogLayout;
    const int soundOnWidth = TwipsRect(at.soundOn).width();
    const int soundOffWidth = TwipsRect(at.soundOff).width();
    struct Case {
        bool soundOn;  // which option is clicked; the other one is selected before
        int x;
    };
    const Case cases[] = {
        {true, 100},
        {true, 160},
        {true, soundOnWidth - 1},
        {false, 100},
        {false, soundOffWidth - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.soundOn ? "Sound On" : "Sound Off") + " at x " +
                     std::to_string(c.x));
        S().soundOn = c.soundOn ? 0 : 1;
        WithSoundDialog([&](SoundDialog& d) {
            QRadioButton* option = c.soundOn ? d.soundOnOption() : d.soundOffOption();
            ASSERT_FALSE(option->isChecked());
            ASSERT_LT(c.x, option->width());
            // The caption ends well before the point clicked, so the click lands past it.
            ASSERT_LT(
                option->height() + QFontMetrics(option->font()).horizontalAdvance(option->text()),
                c.x);
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(c.x, option->height() / 2));
            EXPECT_TRUE(option->isChecked());
            QTest::mouseClick(d.doneButton(), Qt::LeftButton);
        });
        EXPECT_EQ(S().soundOn, c.soundOn ? 1 : 0);
    }
}

}  // namespace
}  // namespace qw::test
