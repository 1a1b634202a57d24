// The Help menu and its toolbar buttons in the running program: each opens its window, a
// toolbar button with its click and press animation first, a menu item without.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>

#include "info/help_launcher.h"
#include "info/information_windows.h"
#include "tests/info/fake_reports.h"
#include "tests/info/fake_viewer.h"
#include "tests/info/window_checks.h"
#include "tests/shell/shell_fixture.h"

namespace qw {
namespace {

using test::Way;

class HelpMenuTest : public test::ShellTest {
  protected:
    void SetUp() override {
        test::ShellTest::SetUp();
        ASSERT_TRUE(viewer_.ok());
        information_ = std::make_unique<InformationWindows>(InformationParts{
            reports_, shell_->alerts(), [this] { PlayClick(S().soundOn, shell_->sound()); }, &W()});
        information_->setHelpViewer(viewer_.path());
        shell_->commands().setHelpMenuWindows(information_.get());
    }
    void TearDown() override {
        information_.reset();
        test::ShellTest::TearDown();
    }
    // The click and the press animation a toolbar button gives before its command.
    test::EventLog ButtonLog(Origin origin) const {
        return origin == Origin::Toolbar ? test::EventLog{"click click1.wav"} : test::EventLog{};
    }

    test::FakeReports reports_;
    QTemporaryDir viewerDir_;
    test::FakeViewer viewer_{viewerDir_.path()};
    std::unique_ptr<InformationWindows> information_;
};

class ModelessWindows : public HelpMenuTest, public ::testing::WithParamInterface<Way> {};

TEST_P(ModelessWindows, OpenOneWindowBroughtToTheFrontAndLeaveTheMainWindowUsable) {
    const Way way = GetParam();
    const bool about = way.command == Command::About;
    const QString name = about ? "FAB" : "ordfrmtri";
    Pick(way);
    EXPECT_EQ(log_, ButtonLog(way.origin));
    QWidget* window = about ? static_cast<QWidget*>(information_->aboutBox())
                            : static_cast<QWidget*>(information_->orderingWindow());
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &W());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Again, from the menu and from the toolbar: still the one window, in front.
    W().activateWindow();
    Pick(way.command, Origin::Menu);
    Pick(way.command, Origin::Toolbar);
    EXPECT_EQ(test::ShownWindows(name), 1);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    if (about) {
        EXPECT_EQ(reports_.versionReads, 1);
        EXPECT_EQ(reports_.keyOpenings, 2);
    }

    // The main window's commands go on meanwhile.
    DimensionsDialog* dimensions = OpenDimensions();
    ASSERT_NE(dimensions, nullptr);
    EXPECT_TRUE(window->isVisible());
    dimensions->close();
    window->close();
}

INSTANTIATE_TEST_SUITE_P(AboutAndOrdering, ModelessWindows,
                         ::testing::Values(Way{Command::About, Origin::Menu},
                                           Way{Command::About, Origin::Toolbar},
                                           Way{Command::Ordering, Origin::Menu},
                                           Way{Command::Ordering, Origin::Toolbar}));

TEST_F(HelpMenuTest, ContactBlocksTheMainWindowUntilDone) {
    // A click on the About button through the window system, which withholds it from a window
    // that a modal one blocks.
    const auto clickAbout = [this] {
        ImageButton* about = W().button(Command::About);
        QTest::mouseClick(W().windowHandle(), Qt::LeftButton, {},
                          about->mapTo(&W(), about->rect().center()));
    };
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* contact = qobject_cast<ContactWindow*>(QApplication::activeModalWidget());
        ASSERT_TRUE(contact);
        EXPECT_EQ(contact->parentWidget(), &W());
        clickAbout();
        EXPECT_EQ(information_->aboutBox(), nullptr);
        seen = true;
        QTest::mouseClick(contact->doneButton(), Qt::LeftButton);
    });
    Pick(Command::Contact, Origin::Menu);
    EXPECT_TRUE(seen);
    EXPECT_EQ(log_, test::EventLog{"click click1.wav"});  // Done's click
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Afterwards the same click gets through.
    clickAbout();
    QTRY_VERIFY(information_->aboutBox());
    information_->aboutBox()->close();
}

TEST_F(HelpMenuTest, HelpStartsAViewerEveryTime) {
    Pick(Command::HelpFeatures, Origin::Menu);
    Pick(Command::HelpFeatures, Origin::Toolbar);
    QTRY_COMPARE_WITH_TIMEOUT(viewer_.Starts().size(), 2, 5000);
    for (const QString& start : viewer_.Starts())
        EXPECT_TRUE(start.endsWith(" 1 [" + HelpFilePath() + "]")) << start.toStdString();
    EXPECT_EQ(log_, test::EventLog{"click click1.wav"});

    // The shipped help file is found beside the program.
    EXPECT_TRUE(QFileInfo(HelpFilePath()).isFile()) << HelpFilePath().toStdString();

    information_->setHelpViewer(QDir(viewerDir_.path()).filePath("missing"));
    Pick(Command::HelpFeatures, Origin::Menu);
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_EQ(log_[1], "box Help: The help viewer could not be started:\n" +
                           QDir(viewerDir_.path()).filePath("missing").toStdString());
}

}  // namespace
}  // namespace qw
