// Form3 on the real widgets: the scroll bars, labels, Done and Cancel, focus and tab order,
// modeless showing.
#include <QGroupBox>
#include <QLabel>

#include "tests/shell/shell_fixture.h"

namespace qw::test {
namespace {

// Drives the dimensions dialog through its real scroll bars and buttons and checks three places in
// turn: the dialog's labels, the maze size in S(), and the grid size in S(). Moving a bar changes
// mazeWidth or mazeHeight at once, while gridColumns and gridRows change when Done initializes the
// grid. Cancel therefore closes the dialog without touching the grid, yet the moved values survive
// into the next opening. The tests that check defaults rely on a fresh fixture whose maze size is
// 6 by 6.
class DimensionsDialogTest : public ShellTest {};

// The name must belong to a QLabel inside the dialog: findChild returns null for any other name,
// and the result is dereferenced at once.
QString LabelText(DimensionsDialog* d, const char* name) {
    return d->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

TEST_F(DimensionsDialogTest, FirstOpeningShowsSixBySixWithFocusOnDone) {
    DimensionsDialog* d = OpenDimensions();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Maze Dimensions");
    // Equal cache keys mean that both windows share the same icon data, which is a stricter check
    // than icons that look alike.
    EXPECT_EQ(d->windowIcon().cacheKey(), W().windowIcon().cacheKey());
    EXPECT_EQ(d->widthBar()->value(), 6);
    EXPECT_EQ(d->heightBar()->value(), 6);
    EXPECT_EQ(LabelText(d, "Label2"), "Width:  6");
    EXPECT_EQ(LabelText(d, "Label1"), "Height:  6");
    EXPECT_EQ(d->focusWidget(), d->doneButton());
    EXPECT_FALSE(d->isModal());
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d->doneButton()->isDefault() || d->doneButton()->autoDefault());
    EXPECT_FALSE(d->cancelButton()->isDefault() || d->cancelButton()->autoDefault());
    EXPECT_EQ(d->findChild<QGroupBox*>("Frame3")->title(), "Current Dimensions");
    // The main window stays usable while the dialog is open.
    Pick(Command::Build, Origin::Menu);
    EXPECT_EQ(log_.back(), std::string("box Error: ") + kRefuseBuild);
}

TEST_F(DimensionsDialogTest, TabOrderRunsFromDoneThroughCancelToTheTwoBars) {
    DimensionsDialog* d = OpenDimensions();
    std::vector<QWidget*> chain;
    QWidget* w = d->doneButton();
    // The focus chain is a ring that also holds widgets Tab skips, so the walk filters by focus
    // policy and stops on returning to Done. The size bound ends it if Done is never met again.
    do {
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
        w = w->nextInFocusChain();
    } while (w != d->doneButton() && chain.size() < 10);
    EXPECT_EQ(chain, (std::vector<QWidget*>{d->doneButton(), d->cancelButton(), d->widthBar(),
                                            d->heightBar()}));
}

TEST_F(DimensionsDialogTest, BarsRunFromSixTo180InStepsOfOneAndReportWhenTheThumbIsReleased) {
    DimensionsDialog* d = OpenDimensions();
    QScrollBar* bar = d->widthBar();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(S().mazeWidth, 7);
    // A page step also moves by one, from 7 to 8, just as an arrow step does.
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(S().mazeWidth, 8);
    EXPECT_EQ(LabelText(d, "Label2"), "Width:  8");
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(S().mazeWidth, 180);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(S().mazeWidth, 180);
    d->heightBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(S().mazeHeight, 6);

    // Dragging the thumb: nothing until it is let go.
    bar->setSliderDown(true);
    // While the slider is down, the new position leaves the value alone; releasing it commits 40
    // to the bar, the state and the label together.
    bar->setSliderPosition(40);
    EXPECT_EQ(S().mazeWidth, 180);
    EXPECT_EQ(LabelText(d, "Label2"), "Width:  180");
    bar->setSliderDown(false);
    EXPECT_EQ(S().mazeWidth, 40);
    EXPECT_EQ(LabelText(d, "Label2"), "Width:  40");

    // The keyboard moves it as the arrows do.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(S().mazeWidth, 41) << "right";
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(S().mazeWidth, 40) << "left";
}

TEST_F(DimensionsDialogTest, CancelKeepsTheMovedValuesAndTheGridItsSize) {
    Initialize(10, 9);
    DimensionsDialog* d = OpenDimensions();
    EXPECT_EQ(d->widthBar()->value(), 10);
    d->widthBar()->setValue(25);
    // Drops the entries made by opening and moving, so the exact comparison below covers the
    // Cancel click alone.
    log_.clear();
    QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(log_, EventLog{"click click1.wav"});
    EXPECT_EQ(shell_->dimensionsDialog(), nullptr);
    EXPECT_EQ(S().mazeWidth, 25);
    EXPECT_EQ(S().gridColumns, 10);
    EXPECT_EQ(W().infoLabel(InfoLabel::Width)->text(), " Width:  10");

    // The next opening is a fresh dialog that starts from the moved value.
    DimensionsDialog* again = OpenDimensions();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->widthBar()->value(), 25);
    EXPECT_EQ(LabelText(again, "Label2"), "Width:  25");
    // The next build uses the grid's own size.
    QTest::mouseClick(again->cancelButton(), Qt::LeftButton);
    // The state now asks for 25 columns but the grid has 10; the build must keep to 10.
    Pick(Command::Build, Origin::Menu);
    EXPECT_EQ(S().gridColumns, 10);
}

TEST_F(DimensionsDialogTest, OpeningAgainWhileOpenBringsTheSameDialogWithItsValues) {
    DimensionsDialog* d = OpenDimensions();
    d->heightBar()->setValue(30);
    // Sets the state apart from the bar, 12 against 30, so a dialog that reread its values would
    // be caught.
    S().mazeHeight = 12;  // a reload would show this
    Pick(Command::Initialize, Origin::Toolbar);
    EXPECT_EQ(shell_->dimensionsDialog(), d);
    EXPECT_EQ(d->heightBar()->value(), 30);
    EXPECT_EQ(LabelText(d, "Label1"), "Height:  30");
}

TEST_F(DimensionsDialogTest, DoneInitializesTheAskedGridAndClosesTheDialog) {
    const struct {
        int width, height, cellWidth, cellHeight;
    } cases[] = {{6, 6, 866, 866}, {180, 180, 28, 28}, {7, 180, 742, 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Initialize(c.width, c.height);
        EXPECT_EQ(shell_->dimensionsDialog(), nullptr);
        EXPECT_EQ(S().gridColumns, c.width);
        EXPECT_EQ(S().gridRows, c.height);
        EXPECT_EQ(S().cellCount, c.width * c.height);
        EXPECT_EQ(S().cellWidth, c.cellWidth);
        EXPECT_EQ(S().cellHeight, c.cellHeight);
        EXPECT_EQ(S().isInitialized, 1);
        EXPECT_FALSE(shell_->progressWindow().isVisible());
    }
}

}  // namespace
}  // namespace qw::test
