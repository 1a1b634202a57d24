// FAB on real widgets: its controls, the rows it fills when it loads, the FSR_Check timer, OK and
// the close box, plain text, the overlapping title labels, and opening it twice.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontInfo>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "info/about_box.h"
#include "info/information_windows.h"
#include "tests/info/fake_reports.h"
#include "tests/info/window_checks.h"
#include "tests/support/alerts_recorder.h"

namespace qw {
namespace {

using test::AlertsRecorder;
using test::ExpectTwipsPlace;
using test::FakeReports;

// The design texts of the rows, by member number ("" for the separators).
const std::map<int, QString> kDesignTexts = {
    {2, ""},
    {3, "User Name"},
    {4, "Company Name"},
    {5, ""},
    {6, "Windows Type"},
    {7, "Version:"},
    {8, "Build:"},
    {9, ""},
    {10, "CPU Type:"},
    {11, "CPU"},
    {12, "Physical Memory:"},
    {13, "Free Physical"},
    {14, "Paging Memory:"},
    {15, "Free Paging"},
    {16, "Virtual Memory:"},
    {17, "Free Virtual"},
    {18, "System Memory Load:"},
    {19, "%  in Use"},
};

class AboutBoxTest : public ::testing::Test {
  protected:
    void TearDown() override {
        if (box_) delete box_.data();
    }
    AboutBox& Open() {
        box_ = new AboutBox(reports_, [this] { ++clicks_; });
        box_->show();
        return *box_;
    }
    QString Row(int n) const { return box_->row(n)->text(); }

    FakeReports reports_;
    int clicks_ = 0;
    QPointer<AboutBox> box_;
};

TEST_F(AboutBoxTest, ControlsAtTheirPlaces) {
    reports_.ownerKey.reset();
    reports_.version.reset();
    reports_.processors = {1, std::nullopt, std::nullopt};
    AboutBox& box = Open();
    EXPECT_EQ(box.objectName(), "FAB");
    EXPECT_EQ(box.windowTitle(), "About Box");
    EXPECT_EQ(box.size(), TwipsSize(6045, 5235));
    EXPECT_EQ(box.pos(), TwipsPoint(1815, 900));
    EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(box.minimumSize(), box.maximumSize());

    EXPECT_EQ(box.label(1)->text(), "Quirkwall 4.0r");
    EXPECT_EQ(box.label(2)->text(), "32-Bit version for Windows95");
    EXPECT_FALSE(box.label(3)->text().isEmpty());
    ExpectTwipsPlace(*box.label(1), 960, 120, 4215, 495);
    ExpectTwipsPlace(*box.label(2), 960, 480, 3975, 255);
    ExpectTwipsPlace(*box.label(3), 960, 840, 4215, 255);
    EXPECT_DOUBLE_EQ(box.label(1)->font().pointSizeF(), 12.0);
    EXPECT_TRUE(box.label(1)->font().bold());
    EXPECT_FALSE(box.label(2)->font().bold());
    EXPECT_EQ(box.okButton()->objectName(), "CommandOK");
    EXPECT_EQ(box.okButton()->text(), "&Ok");
    ExpectTwipsPlace(*box.okButton(), 960, 4560, 1095, 495);

    // Without reports only version and build change; every other row shows its design text.
    EXPECT_FALSE(box.row(0) || box.row(1) || box.row(20));
    for (const auto& [n, text] : kDesignTexts) {
        ASSERT_TRUE(box.row(n)) << n;
        EXPECT_EQ(box.row(n)->objectName(), "OptLabel");
        EXPECT_EQ(box.row(n)->property("index").toInt(), n);
        EXPECT_TRUE(box.row(n)->isVisible());
        EXPECT_FALSE(box.row(n)->font().bold()) << n;
        if (n == kVersionRow || n == kBuildRow) continue;
        EXPECT_EQ(Row(n), text) << n;
    }
    EXPECT_EQ(Row(kVersionRow), "Version:  0.00");
    EXPECT_EQ(Row(kBuildRow), "Build:  0");
    ExpectTwipsPlace(*box.row(2), 900, 1500, 4395, 45);
    ExpectTwipsPlace(*box.row(8), 2160, 2640, 1335, 255);
    ExpectTwipsPlace(*box.row(11), 3000, 3070, 2055, 255);
    ExpectTwipsPlace(*box.row(19), 3000, 4090, 2055, 255);
    // The separators show as thin bars: a border and no text.
    for (int n : {2, 5, 9}) EXPECT_NE(box.row(n)->frameShape(), QFrame::NoFrame) << n;
    test::ExpectTextsReadable(box);
}

TEST_F(AboutBoxTest, LoadFillsTheFixedRowsAndTheTimerTheMemoryRows) {
    reports_.processors = {16, 586, std::nullopt};
    reports_.memory = {42, 1025, 3ull << 30, 64ull << 30};
    QElapsedTimer clock;
    clock.start();
    AboutBox& box = Open();
    EXPECT_EQ(Row(3), "Ada Example");
    EXPECT_EQ(Row(4), "Example Works");
    EXPECT_EQ(Row(6), "Example OS 1");
    EXPECT_EQ(Row(7), "Version:  6.01");
    EXPECT_EQ(Row(8), "Build:  76");
    EXPECT_EQ(Row(11), "16  Pentium  Processor");

    qint64 firstTick = -1;
    QStringList atFirstTick;
    QObject::connect(&box.fsrCheck(), &QTimer::timeout, &box, [&] {
        if (firstTick >= 0) return;
        firstTick = clock.elapsed();
        for (int n : {13, 15, 17, 19}) atFirstTick << Row(n);
    });
    EXPECT_TRUE(box.fsrCheck().isActive());
    EXPECT_EQ(box.fsrCheck().interval(), 1000);

    // Until the first tick the memory rows show their design texts.
    QTest::qWait(900);
    if (firstTick < 0) {
        EXPECT_EQ(Row(13), "Free Physical");
        EXPECT_EQ(Row(15), "Free Paging");
        EXPECT_EQ(Row(17), "Free Virtual");
        EXPECT_EQ(Row(19), "%  in Use");
        EXPECT_EQ(reports_.memoryReads, 0);
    }
    QTRY_VERIFY_WITH_TIMEOUT(firstTick >= 0, 3000);
    EXPECT_GE(firstTick, 1000);  // not before one second
    // The separator is the locale's (tests/info/about_box_locale_test.cpp); the same in every row.
    const QString sep = atFirstTick.value(1).mid(1, atFirstTick.value(1).indexOf("145") - 1);
    EXPECT_FALSE(sep.isEmpty());
    EXPECT_EQ(atFirstTick,
              (QStringList{"1  KB Free", "3" + sep + "145" + sep + "728  KB Free",
                           "67" + sep + "108" + sep + "864  KB Free", "42 %  in Use"}));

    // The figures change with every tick; the fixed rows are not read again.
    reports_.memory = {43, 1024, 0, 2047};
    QTRY_COMPARE_WITH_TIMEOUT(Row(19), QString("43 %  in Use"), 2500);
    EXPECT_EQ(Row(13), "1024  Bytes Free");
    EXPECT_EQ(Row(15), "0  Bytes Free");
    EXPECT_EQ(Row(17), "1  KB Free");
    EXPECT_EQ(reports_.versionReads, 1);
    EXPECT_EQ(reports_.keyOpenings, 2);

    // The longest figures of today's machines fit their rows.
    reports_.memory = {100, 64ull << 30, 64ull << 30, std::uint64_t{1} << 47};
    QTRY_COMPARE_WITH_TIMEOUT(Row(19), QString("100 %  in Use"), 2500);
    test::ExpectTextsReadable(box);
}

TEST_F(AboutBoxTest, ALongProcessorLineIsCutShortAndKeptWhole) {
    const QString whole = "128  AMD Ryzen Threadripper PRO 5995WX 64-Cores  Processor";
    reports_.processors = {128, 586, std::string("AMD Ryzen Threadripper PRO 5995WX 64-Cores")};
    reports_.version->kindName = "Debian GNU/Linux 12 (bookworm)";
    AboutBox& box = Open();
    QLabel* line = box.row(kProcessorRow);
    // Painted within its row, its end replaced by an ellipsis; read whole by assistive tools and
    // in the pointer's tip.
    test::ExpectTextsReadable(box);
    EXPECT_TRUE(line->text().endsWith(QChar(0x2026))) << line->text().toStdString();
    EXPECT_TRUE(whole.startsWith(line->text().chopped(1))) << line->text().toStdString();
    EXPECT_EQ(line->accessibleName(), whole);
    EXPECT_EQ(line->toolTip(), whole);
    // A text that fits is shown whole, with no tip of its own.
    EXPECT_EQ(Row(kSystemKindRow), "Debian GNU/Linux 12 (bookworm)");
    EXPECT_TRUE(box.row(kSystemKindRow)->toolTip().isEmpty());
}

TEST_F(AboutBoxTest, OkClicksAndClosesTheCloseBoxOnlyCloses) {
    Open();
    QTest::mouseClick(box_->okButton(), Qt::LeftButton);
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(box_ && box_->isVisible());
    QTRY_VERIFY(!box_);  // deleted, timer and all

    AboutBox& again = Open();
    const QTimer* timer = &again.fsrCheck();
    EXPECT_TRUE(timer->isActive());
    again.close();  // what the title-bar close box does
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(box_ && box_->fsrCheck().isActive());
    QTRY_VERIFY(!box_);
}

TEST_F(AboutBoxTest, OutsideTextShowsLiterally) {
    const std::string markup = "<b>Ada</b> &amp; <i>Co</i>";
    (*reports_.ownerKey)[kOwnerValue] = {kPlainTextValue, markup};
    reports_.version->kindName = "<h1>Big</h1>";
    AboutBox& box = Open();
    QLabel* owner = box.row(3);
    EXPECT_EQ(owner->text().toStdString(), markup);
    EXPECT_EQ(owner->textFormat(), Qt::PlainText);
    EXPECT_EQ(box.row(6)->textFormat(), Qt::PlainText);

    // As painted: the same as a plain-text label of the literal characters, unlike markup.
    QLabel plain, rich;
    for (QLabel* l : {&plain, &rich}) {
        l->setFont(owner->font());
        l->setAlignment(owner->alignment());
        l->resize(owner->size());
        l->setText(owner->text());
    }
    plain.setTextFormat(Qt::PlainText);
    rich.setTextFormat(Qt::RichText);
    const QImage painted = test::Grab(*owner);
    EXPECT_EQ(painted, test::Grab(plain));
    EXPECT_NE(painted, test::Grab(rich));
}

TEST_F(AboutBoxTest, BothTitleTextsStayReadableWhereTheirBoxesOverlap) {
    AboutBox& box = Open();
    QLabel* title = box.label(1);
    QLabel* version = box.label(2);
    const QRect overlap = title->geometry().intersected(version->geometry());
    ASSERT_FALSE(overlap.isEmpty());

    const QImage both = test::Grab(box);
    const QString titleText = title->text();
    const QString versionText = version->text();
    // Without one text the other's pixels are unchanged: neither covers the other.
    title->setText(QString());
    const QImage versionAlone = test::Grab(box);
    title->setText(titleText);
    version->setText(QString());
    const QImage titleAlone = test::Grab(box);
    version->setText(versionText);

    EXPECT_GT(test::InkPixels(both, version->geometry()), 0);
    EXPECT_GT(test::InkPixels(both, title->geometry()), 0);
    EXPECT_EQ(both.copy(version->geometry()), versionAlone.copy(version->geometry()));
    const QRect titleOnly = title->geometry().adjusted(0, 0, 0, -overlap.height());
    EXPECT_EQ(both.copy(titleOnly), titleAlone.copy(titleOnly));
    // And the title's text does not reach into the overlap.
    EXPECT_EQ(test::InkPixels(titleAlone, overlap), 0);
}

TEST(InformationWindowsTest, AboutTwiceLeavesOneBoxReadOnce) {
    FakeReports reports;
    AlertsRecorder alerts;
    QWidget owner;
    owner.show();
    InformationWindows windows({reports, alerts, {}, &owner});
    windows.ShowAbout();
    AboutBox* first = windows.aboutBox();
    ASSERT_TRUE(first);
    first->row(3)->setText("changed");  // a read would put the owner back
    windows.ShowAbout();
    EXPECT_EQ(windows.aboutBox(), first);
    EXPECT_EQ(test::ShownWindows("FAB"), 1);
    EXPECT_EQ(first->row(3)->text(), "changed");
    EXPECT_EQ(reports.keyOpenings, 2);
    EXPECT_EQ(reports.versionReads, 1);
    EXPECT_EQ(reports.processorReads, 1);

    // Modeless: nothing blocks the main window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(first->isModal());

    // Closed, it is loaded afresh the next time.
    first->close();
    QTRY_VERIFY(!windows.aboutBox());
    windows.ShowAbout();
    ASSERT_TRUE(windows.aboutBox());
    EXPECT_EQ(windows.aboutBox()->row(3)->text(), "Ada Example");
    EXPECT_EQ(reports.versionReads, 2);
    windows.aboutBox()->close();
}

}  // namespace
}  // namespace qw
