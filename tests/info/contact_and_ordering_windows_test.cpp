// The contact and ordering windows on real widgets: texts at their places, the modal contact
// window that Done closes (and a close request from the window system, without the click), the
// modeless ordering window that is brought to the front.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "info/information_windows.h"
#include "tests/info/fake_reports.h"
#include "tests/info/window_checks.h"
#include "tests/support/alerts_recorder.h"

namespace qw {
namespace {

using test::ExpectTwipsPlace;

// A stand-in main window with one button, to see whether it takes input.
class OwnerWindow : public QWidget {
  public:
    OwnerWindow() {
        button = new QPushButton(QStringLiteral("Main"), this);
        button->resize(100, 40);
        QObject::connect(button, &QPushButton::clicked, [this] { ++presses; });
        resize(300, 200);
        show();
    }
    // A click through the window system, which withholds it from a window that a modal one
    // blocks.
    void ClickButton() {
        QTest::mouseClick(windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    }
    QPushButton* button;
    int presses = 0;
};

class ContactAndOrderingWindowsTest : public ::testing::Test {
  protected:
    test::FakeReports reports_;
    test::AlertsRecorder alerts_;
    OwnerWindow owner_;
    int clicks_ = 0;
    InformationWindows windows_{{reports_, alerts_, [this] { ++clicks_; }, &owner_}};
};

TEST_F(ContactAndOrderingWindowsTest, ContactIsModalAndEscapeLeavesItOpenUntilDone) {
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* contact = qobject_cast<ContactWindow*>(QApplication::activeModalWidget());
        ASSERT_TRUE(contact);
        EXPECT_EQ(contact->objectName(), "contact");
        EXPECT_EQ(contact->windowTitle(), "Contacting the Author");
        EXPECT_EQ(contact->size(), TwipsSize(4050, 2985));
        EXPECT_EQ(contact->pos(), TwipsPoint(3000, 2010));
        EXPECT_FALSE(contact->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(contact->windowFlags() & Qt::WindowSystemMenuHint);
        EXPECT_EQ(contact->label(1)->text(),
                  "If you need to contact the author for any reason, you have two methods to do "
                  "so:");
        EXPECT_EQ(contact->label(2)->text(), "1.  Email us via the internet at qw@vx.example");
        EXPECT_EQ(contact->label(3)->text(), "This is the quickest and most efficient method");
        EXPECT_EQ(contact->label(4)->text(), "2.  Correspondence via US mail at:");
        EXPECT_TRUE(contact->label(5)->text().startsWith("Vexmoorland, "));
        EXPECT_EQ(contact->label(6)->text(), "As expected, this method may take longer!");
        ExpectTwipsPlace(*contact->label(1), 240, 120, 3255, 615);
        ExpectTwipsPlace(*contact->label(5), 480, 1680, 3495, 375);
        EXPECT_TRUE(contact->label(1)->font().bold());
        EXPECT_FALSE(contact->label(2)->font().bold());
        // The one-line labels of the one font, as painted, in one size.
        for (int n = 3; n <= 6; ++n)
            EXPECT_EQ(QFontInfo(contact->label(n)->font()).pointSizeF(),
                      QFontInfo(contact->label(2)->font()).pointSizeF())
                << n;
        EXPECT_EQ(contact->doneButton()->objectName(), "Command1");
        EXPECT_EQ(contact->doneButton()->text(), "&Done");
        ExpectTwipsPlace(*contact->doneButton(), 240, 2280, 1215, 495);
        test::ExpectTextsReadable(*contact);

        // The main window takes no input while the contact window is open.
        owner_.ClickButton();
        EXPECT_EQ(owner_.presses, 0);
        // Escape leaves it open.
        QTest::keyClick(contact, Qt::Key_Escape);
        EXPECT_TRUE(contact->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), contact);
        EXPECT_EQ(clicks_, 0);

        QTest::mouseClick(contact->doneButton(), Qt::LeftButton);
        checked = true;
    });
    windows_.ShowContact();  // returns once Done closed the window
    EXPECT_TRUE(checked);
    EXPECT_EQ(clicks_, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    owner_.ClickButton();
    EXPECT_EQ(owner_.presses, 1);
}

// The close box or close key that a window manager gives the window all the same: as Done, but
// without the click, as every close box.
TEST_F(ContactAndOrderingWindowsTest, ContactClosedByTheWindowSystemIsDoneWithoutAClick) {
    bool closed = false;
    QTimer::singleShot(0, [&] {
        auto* contact = qobject_cast<ContactWindow*>(QApplication::activeModalWidget());
        ASSERT_TRUE(contact);
        closed = contact->close();
        // So that a window that stays open fails the test instead of holding it up.
        if (!closed) QTest::mouseClick(contact->doneButton(), Qt::LeftButton);
    });
    windows_.ShowContact();  // returns once the window closed
    EXPECT_TRUE(closed);
    EXPECT_EQ(clicks_, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    owner_.ClickButton();
    EXPECT_EQ(owner_.presses, 1);
}

TEST_F(ContactAndOrderingWindowsTest, OrderingIsModelessOneWindowBroughtToTheFront) {
    windows_.ShowOrdering();
    QPointer<OrderingWindow> ordering = windows_.orderingWindow();
    ASSERT_TRUE(ordering);
    EXPECT_EQ(ordering->objectName(), "ordfrmtri");
    EXPECT_EQ(ordering->windowTitle(), "Ordering Info");
    EXPECT_EQ(ordering->size(), TwipsSize(4650, 2970));
    EXPECT_EQ(ordering->pos(), TwipsPoint(2655, 1980));
    EXPECT_TRUE(ordering->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(ordering->label(1)->text(), "Visit our WWW page");
    EXPECT_DOUBLE_EQ(ordering->label(1)->font().pointSizeF(), 13.5);
    EXPECT_TRUE(ordering->label(1)->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(ordering->label(2)->text(),
              "To download, evaluate, and/or order other products available from Vexmoorland.");
    EXPECT_TRUE(ordering->label(2)->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(ordering->label(3)->text(), "https://www.vexmoorland.example/");
    EXPECT_TRUE(ordering->label(3)->alignment() & Qt::AlignLeft);
    ExpectTwipsPlace(*ordering->label(1), 360, 240, 3975, 495);
    ExpectTwipsPlace(*ordering->label(2), 480, 840, 3735, 615);
    ExpectTwipsPlace(*ordering->label(3), 480, 1680, 3735, 375);
    EXPECT_EQ(ordering->cancelButton()->objectName(), "Command2");
    EXPECT_EQ(ordering->cancelButton()->text(), "&Cancel");
    test::ExpectTextsReadable(*ordering);

    // The main window stays usable.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    owner_.ClickButton();
    EXPECT_EQ(owner_.presses, 1);

    // Shown again: the same window, in front of the main window.
    owner_.raise();
    owner_.activateWindow();
    windows_.ShowOrdering();
    EXPECT_EQ(windows_.orderingWindow(), ordering.data());
    EXPECT_EQ(test::ShownWindows("ordfrmtri"), 1);
    QTRY_COMPARE(QApplication::activeWindow(), ordering.data());

    // The close box closes without a click, Cancel with one.
    ordering->close();
    EXPECT_EQ(clicks_, 0);
    QTRY_VERIFY(!ordering);
    windows_.ShowOrdering();
    ordering = windows_.orderingWindow();
    QTest::mouseClick(ordering->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(clicks_, 1);
    QTRY_VERIFY(!ordering);
}

}  // namespace
}  // namespace qw
