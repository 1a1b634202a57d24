// sndonoffform as an X server holds it: the hints it gives the window manager (a close box, one
// size only, no minimise or maximise button), and its close through the window manager,
// which applies nothing.
#include <QElapsedTimer>
#include <QRadioButton>

#include "shell/motif_hints.h"
#include "shell/sound_dialog.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/x11_screen.h"

namespace qw::test {
namespace {

using namespace motif;
// WM_NORMAL_HINTS: flags, then x, y, width, height, smallest width and height, largest ones.
constexpr std::uint32_t kSizeHintsMinimum = 1u << 4;
constexpr std::uint32_t kSizeHintsMaximum = 1u << 5;

class SoundDialogX11Test : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&W()));
    }
};

TEST_F(SoundDialogX11Test, WindowManagerCloseBoxAppliesNothing) {
    S().soundOn = 1;
    bool asked = false;
    QElapsedTimer sinceRequest;
    answerer_->onDialog = [&](QDialog& modal) {
        auto* dialog = qobject_cast<SoundDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        if (asked) {
            if (sinceRequest.elapsed() < kWindowAnswerWait.count()) return;
            ADD_FAILURE() << "the dialog did not close when asked";
            dialog->reject();
            return;
        }
        if (!QTest::qWaitForWindowExposed(dialog)) return;
        asked = true;
        X11Connection x;
        ASSERT_TRUE(x.ok());
        const auto hints = x.Property(WindowId(*dialog), motif::kProperty);
        ASSERT_TRUE(hints.has_value());
        ASSERT_GE(hints->size(), 3u);
        const std::uint32_t flags = (*hints)[0];
        const std::uint32_t functions = (*hints)[1];
        const std::uint32_t decorations = (*hints)[2];
        EXPECT_TRUE(flags & kHintsFunctions);
        EXPECT_FALSE(functions & kFunctionAll);
        EXPECT_TRUE(functions & kFunctionClose);
        EXPECT_FALSE(functions & (kFunctionMinimize | kFunctionMaximize));
        EXPECT_TRUE(flags & kHintsDecorations);
        EXPECT_FALSE(decorations & kDecorationAll);
        EXPECT_TRUE(decorations & kDecorationTitle);
        EXPECT_FALSE(decorations & (kDecorationMinimize | kDecorationMaximize));
        // A window with a close box is hinted as resizable by the Motif hints; its fixed border
        // is in the size hints, which give one size as both the smallest and the largest.
        const auto sizes = x.Property(WindowId(*dialog), "WM_NORMAL_HINTS");
        ASSERT_TRUE(sizes.has_value());
        ASSERT_GE(sizes->size(), 9u);
        EXPECT_TRUE((*sizes)[0] & kSizeHintsMinimum);
        EXPECT_TRUE((*sizes)[0] & kSizeHintsMaximum);
        EXPECT_EQ((*sizes)[5], (*sizes)[7]);
        EXPECT_EQ((*sizes)[6], (*sizes)[8]);
        EXPECT_EQ((*sizes)[5], static_cast<std::uint32_t>(dialog->width()));
        EXPECT_EQ((*sizes)[6], static_cast<std::uint32_t>(dialog->height()));

        dialog->soundOffOption()->setChecked(true);
        x.AskToClose(WindowId(*dialog));
        sinceRequest.start();
    };
    Pick(Command::Sound, Origin::Toolbar);
    answerer_->onDialog = nullptr;

    EXPECT_TRUE(asked) << "the Sound dialog was not shown";
    EXPECT_EQ(S().soundOn, 1);
    // The toolbar's click only: the close box plays none and writes nothing.
    EXPECT_EQ(log_, EventLog{"click click1.wav"});
    QFile file(QString::fromStdString(Path(kSettingsFileName)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), kDefaultSettingsFile);
}

}  // namespace
}  // namespace qw::test
