// The command table on the real windows: guards and refusals, the maze life cycle commands.
#include <QComboBox>
#include <QFile>
#include <QFileSystemModel>
#include <QImageReader>
#include <QLineEdit>

#include "engine/maze_solve.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/maze_checks.h"

namespace qw::test {
namespace {

// Gives commands through menu items, toolbar buttons and dialogs and checks what the user would
// see or hear. Pick carries a command out; the checks then read the program state, the canvas
// pixels, the info labels and log_, which holds clicks, beeps and error boxes in order. Setup can
// log clicks too, so tests that judge a single command clear the log just before it. A test that
// saves sets a handler for the file dialog before it picks Save As, since the dialog is answered
// while Pick is still running.
class CommandTableTest : public ShellTest {};

// How far the maze has got before the command is given; each stage builds on the one before, as a
// build needs an initialised grid.
enum class Stage { NotInitialized, Initialized, Built };

struct RefusalCase {
    Command command;
    Origin origin;
    Stage stage;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a failing case; the
// stage appears as a number, for example 1 for Initialized.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << Way{c.command, c.origin} << " at stage " << int(c.stage);
}

class Refusals : public ShellTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, BeepThenErrorBoxAndNothingChanges) {
    const RefusalCase& c = GetParam();
    if (c.stage != Stage::NotInitialized) Initialize(8, 7);
    if (c.stage == Stage::Built) Pick(Command::Build, Origin::Menu);
    // A copy, so that the comparisons after the command still see the old values.
    const ProgramState before = S();
    const QImage canvasBefore = Canvas();
    log_.clear();

    // The face the button shows while its click sound starts, and during the first pause.
    std::vector<int> faces;
    ImageButton* button = c.origin == Origin::Toolbar ? W().button(c.command) : nullptr;
    if (button) {
        // Samples the face twice: at once when the sound plays, and from a zero timer at the next
        // pass of the event loop. If no events ran during the command, the second entry would be
        // missing and the comparison below would fail.
        sound_.onPlay = [&] {
            faces.push_back(button->face());
            QTimer::singleShot(0, [&] { faces.push_back(button->face()); });
        };
    }
    Pick(c.command, c.origin);

    const bool isButton = button != nullptr;
    // A button puts its click in front; the refusal itself is the same pair, beep then box, from
    // either origin.
    const EventLog expected =
        isButton ? EventLog{"click click1.wav", "beep", std::string("box Error: ") + c.text}
                 : EventLog{"beep", std::string("box Error: ") + c.text};
    EXPECT_EQ(log_, expected);
    EXPECT_EQ(answerer_->warningIcons, 1);
    if (isButton) {
        const ToolbarButton* b = FindToolbarButton(c.command);
        // Released while the click starts, pressed during the pause, released again at the end.
        EXPECT_EQ(faces, (std::vector<int>{b->releasedFace, b->pressedFace}));
        EXPECT_EQ(button->face(), b->releasedFace);
    }
    EXPECT_EQ(S().isInitialized, before.isInitialized);
    EXPECT_EQ(S().isBuilt, before.isBuilt);
    EXPECT_EQ(S().solutionStale, before.solutionStale);
    EXPECT_EQ(Canvas(), canvasBefore);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("printed.pdf"))));
}

// Build is refused only without an initialised grid, while the others need a built maze and so are
// refused on an initialised one too. New is listed only for the toolbar because File > New clears
// without a test.
INSTANTIATE_TEST_SUITE_P(
    EveryGuard, Refusals,
    ::testing::Values(
        RefusalCase{Command::Build, Origin::Menu, Stage::NotInitialized, kRefuseBuild},
        RefusalCase{Command::Build, Origin::Toolbar, Stage::NotInitialized, kRefuseBuild},
        RefusalCase{Command::ShowSolution, Origin::Menu, Stage::Initialized, kRefuseSolution},
        RefusalCase{Command::ShowSolution, Origin::Toolbar, Stage::Initialized, kRefuseSolution},
        RefusalCase{Command::Trash, Origin::Menu, Stage::Initialized, kRefuseTrash},
        RefusalCase{Command::New, Origin::Toolbar, Stage::Initialized, kRefuseTrash},
        RefusalCase{Command::New, Origin::Toolbar, Stage::NotInitialized, kRefuseTrash},
        RefusalCase{Command::Print, Origin::Menu, Stage::Initialized, kRefusePrint},
        RefusalCase{Command::Print, Origin::Toolbar, Stage::NotInitialized, kRefusePrint},
        RefusalCase{Command::PrintWithSolution, Origin::Menu, Stage::Initialized, kRefusePrint},
        RefusalCase{Command::PrintWithSolution, Origin::Toolbar, Stage::Initialized, kRefusePrint},
        RefusalCase{Command::SaveAs, Origin::Menu, Stage::Initialized, kRefuseSave},
        RefusalCase{Command::SaveAs, Origin::Toolbar, Stage::NotInitialized, kRefuseSave}));

// The order matters: Build makes the guards of the next three commands hold, and Trash comes last
// because it clears isBuilt again.
TEST_F(CommandTableTest, CommandsWhoseGuardHoldsRunWithoutARefusal) {
    Initialize(9, 6);
    Pick(Command::Build, Origin::Toolbar);
    EXPECT_EQ(S().isBuilt, 1);
    EXPECT_EQ(PerfectMazeFault(S()), "");
    EXPECT_TRUE(W().infoLabel(InfoLabel::Time)->text().startsWith(" Time to build: "));
    Pick(Command::ShowSolution, Origin::Toolbar);
    EXPECT_EQ(S().solutionStale, 0);
    Pick(Command::PrintWithSolution, Origin::Menu);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("printed.pdf"))));
    Pick(Command::Trash, Origin::Menu);
    EXPECT_EQ(S().isBuilt, 0);
    // Done, the Build button and the Solve Maze button clicked; nothing refused.
    EXPECT_EQ(log_, (EventLog{"click click1.wav", "click click1.wav", "click click1.wav"}));
}

// With soundOn at 0 or 2 the toolbar stays silent, and at 1 it clicks. The menu item given at 1
// adds nothing, so the single entry at the end comes from the Sound button.
TEST_F(CommandTableTest, ClicksFollowTheSoundSwitchAndMenusNeverClick) {
    S().soundOn = 0;
    Pick(Command::Initialize, Origin::Toolbar);  // Dimensions button
    S().soundOn = 2;
    Pick(Command::About, Origin::Toolbar);
    EXPECT_TRUE(log_.empty());
    S().soundOn = 1;
    Pick(Command::Initialize, Origin::Menu);
    Pick(Command::Sound, Origin::Toolbar);
    EXPECT_EQ(log_, EventLog{"click click1.wav"});
}

TEST_F(CommandTableTest, BuildDrawsTheMazeOnTheCanvasAndClosesTheProgressWindow) {
    Initialize(12, 10);
    EXPECT_EQ(BlackPixels(Canvas()), 0);
    Pick(Command::Build, Origin::Menu);
    EXPECT_GT(BlackPixels(Canvas()), 0);
    EXPECT_FALSE(shell_->progressWindow().isVisible());
    EXPECT_EQ(W().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(S().solutionStale, 1);
}

TEST_F(CommandTableTest, FileNewClearsWithoutAskingWhileTrashAndTheNewButtonNeedAMaze) {
    // Initialised, nothing built: File > New clears and forgets the initialisation.
    Initialize(8, 8);
    log_.clear();
    Pick(Command::New, Origin::Menu);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(S().isInitialized, 0);
    EXPECT_EQ(S().isBuilt, 0);
    // Build tells whether the initialisation is really forgotten, since it is refused only on an
    // uninitialised grid.
    Pick(Command::Build, Origin::Menu);
    EXPECT_EQ(log_, (EventLog{"beep", std::string("box Error: ") + kRefuseBuild}));

    // Built: the New button trashes like Maze > Trash; labels and grid stay.
    for (const Way way : {Way{Command::New, Origin::Toolbar}, Way{Command::Trash, Origin::Menu}}) {
        SCOPED_TRACE(testing::PrintToString(way));
        InitializeAndBuild(8, 8);
        // A build leaves solutionStale at 1; setting it to 0, as if a solution had been shown,
        // makes the check for 1 below prove that trashing resets it.
        S().solutionStale = 0;
        const QString width = W().infoLabel(InfoLabel::Width)->text();
        const QString time = W().infoLabel(InfoLabel::Time)->text();
        log_.clear();
        Pick(way);
        EXPECT_EQ(BlackPixels(Canvas()), 0);
        EXPECT_EQ(S().isBuilt, 0);
        EXPECT_EQ(S().isInitialized, 0);
        EXPECT_EQ(S().solutionStale, 1);
        EXPECT_EQ(W().infoLabel(InfoLabel::Width)->text(), width);
        EXPECT_EQ(W().infoLabel(InfoLabel::Time)->text(), time);
        EXPECT_TRUE(S().grid.allocated());
        // Refused afterwards although grid and stored path still exist.
        log_.clear();
        Pick(Command::ShowSolution, Origin::Menu);
        EXPECT_EQ(log_, (EventLog{"beep", std::string("box Error: ") + kRefuseSolution}));
    }
}

// Initialising again replaces the grid and the labels but not the picture, so until the next build
// the canvas shows a 25 by 13 maze that the state no longer counts as built.
TEST_F(CommandTableTest, LabelsAfterDoneAndDoneAfterABuildKeepsTheOldDrawing) {
    EXPECT_EQ(W().infoLabel(InfoLabel::Width)->text(), "Width:");
    EXPECT_EQ(W().infoLabel(InfoLabel::Height)->text(), "Height:");
    EXPECT_EQ(W().infoLabel(InfoLabel::Time)->text(), "Time to Build:");
    InitializeAndBuild(25, 13);
    EXPECT_EQ(W().infoLabel(InfoLabel::Width)->text(), " Width:  25");
    EXPECT_EQ(W().infoLabel(InfoLabel::Height)->text(), " Height: 13");
    const QImage drawn = Canvas();

    Initialize(30, 31);
    EXPECT_EQ(W().infoLabel(InfoLabel::Width)->text(), " Width:  30");
    EXPECT_EQ(W().infoLabel(InfoLabel::Height)->text(), " Height: 31");
    EXPECT_EQ(W().infoLabel(InfoLabel::Time)->text(), "");
    EXPECT_EQ(Canvas(), drawn);
    EXPECT_EQ(S().isBuilt, 0);
    EXPECT_EQ(shell_->dimensionsDialog(), nullptr);
    log_.clear();
    for (const Command command :
         {Command::ShowSolution, Command::SaveAs, Command::Print, Command::Trash})
        Pick(command, Origin::Menu);
    // Four refusals of two entries each, a beep and a box, make 8; entry 1 is the box of the
    // first, ShowSolution.
    EXPECT_EQ(log_.size(), 8u);
    EXPECT_EQ(log_[1], std::string("box Error: ") + kRefuseSolution);

    Pick(Command::Build, Origin::Menu);
    EXPECT_EQ(S().gridColumns, 30);
    EXPECT_EQ(S().gridRows, 31);
    log_.clear();
    // This search runs on the new 30 by 31 grid; solutionStale falling to 0 with an empty log
    // shows that it found a route.
    Pick(Command::ShowSolution, Origin::Menu);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(S().solutionStale, 0);
}

// Records the status texts of the progress window as the pauses show them.
class StatusWatch {
  public:
    explicit StatusWatch(ProgressWindow& progress) {
        timer_.setInterval(0);
        // Samples whenever events are processed while the window is visible, and keeps a text only
        // if it differs from the last, so a long pause gives one entry. The window is held by
        // reference and must outlive the watch.
        QObject::connect(&timer_, &QTimer::timeout, [this, &progress] {
            if (!progress.isVisible()) return;
            const std::string text = progress.Status().toStdString();
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        });
        timer_.start();
    }
    std::vector<std::string> texts;

  private:
    QTimer timer_;
};

TEST_F(CommandTableTest, ShowSolutionSearchesOnceAndDrawsTheSamePathAgain) {
    InitializeAndBuild(14, 11);
    const int wallsOnly = BlackPixels(Canvas());
    {
        StatusWatch watch(shell_->progressWindow());
        Pick(Command::ShowSolution, Origin::Menu);
        EXPECT_EQ(watch.texts, (std::vector<std::string>{kStatusAnalyzing, kStatusPreparing}));
    }
    EXPECT_EQ(S().solutionStale, 0);
    const QImage solved = Canvas();
    EXPECT_GT(BlackPixels(solved), wallsOnly);
    EXPECT_FALSE(shell_->progressWindow().isVisible());
    EXPECT_EQ(W().cursor().shape(), Qt::ArrowCursor);

    // A second search would clear Unsearched marks again; marking every cell unsearched shows
    // whether it runs.
    const int pathLength = S().pathLength;
    for (int r = 1; r <= S().gridRows; ++r)
        for (int c = 1; c <= S().gridColumns; ++c) S().grid.Set(Unsearched, r, c, 1);
    // The first watch ended with its block; this one shows that both status texts appear again
    // even when the stored path is reused.
    StatusWatch watch(shell_->progressWindow());
    Pick(Command::ShowSolution, Origin::Toolbar);
    EXPECT_EQ(watch.texts, (std::vector<std::string>{kStatusAnalyzing, kStatusPreparing}));
    for (int r = 1; r <= S().gridRows; ++r)
        for (int c = 1; c <= S().gridColumns; ++c) ASSERT_EQ(S().grid.Get(Unsearched, r, c), 1);
    EXPECT_EQ(S().pathLength, pathLength);
    // Drawing the stored path over itself leaves the picture pixel for pixel as it was.
    EXPECT_EQ(Canvas(), solved);
}

TEST_F(CommandTableTest, ShowSolutionWithoutARouteTellsTheUserAsPrintWithSolutionDoes) {
    InitializeAndBuild(10, 8);
    const QImage wallsOnly = Canvas();
    // Every cell marked entered already: the search cannot leave the entrance.
    auto markAllEntered = [this] {
        for (int r = 1; r <= S().gridRows; ++r)
            for (int c = 1; c <= S().gridColumns; ++c) S().grid.Set(Unsearched, r, c, 0);
    };
    markAllEntered();
    log_.clear();
    Pick(Command::ShowSolution, Origin::Menu);
    const std::string told = std::string("box Error: ") + kNoRouteFound;
    EXPECT_EQ(log_, (EventLog{"beep", told}));
    EXPECT_EQ(Canvas(), wallsOnly);
    EXPECT_EQ(S().solutionStale, 1);
    EXPECT_FALSE(shell_->progressWindow().isVisible());
    EXPECT_EQ(W().cursor().shape(), Qt::ArrowCursor);

    // Print with Solution gives the same reason, after its own words about the page.
    log_.clear();
    // Marked afresh, so that the search made for printing meets the same dead end whatever the
    // first search did to the marks.
    markAllEntered();
    Pick(Command::PrintWithSolution, Origin::Menu);
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_EQ(log_[0], "beep");
    // Only the two ends of the box text are fixed here; the words about the page stand between
    // them.
    EXPECT_TRUE(QString::fromStdString(log_[1]).startsWith("box Error: "));
    EXPECT_TRUE(QString::fromStdString(log_[1]).endsWith(kNoRouteFound)) << log_[1];
}

TEST_F(CommandTableTest, SaveAsWritesTheCanvasUnderTheExactNameAndOffersItAgain) {
    InitializeAndBuild(10, 10);
    Pick(Command::ShowSolution, Origin::Menu);
    std::vector<QStringList> shownFilters;
    std::vector<QString> offeredNames;
    const QString target = QString::fromStdString(Path("maze"));
    // Plays the user: notes what the dialog offers, enters the target and accepts. The target has
    // no extension, so a name that got one added would fail the check that the file exists.
    answerer_->onFileDialog = [&](QFileDialog& d) {
        EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(d.fileMode(), QFileDialog::AnyFile);
        QStringList shown;
        // Found by the object names that Qt gives the widgets of its own dialog; a native dialog
        // has none of them, and the empty list would then fail the filter check below.
        if (auto* combo = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
        shownFilters.push_back(shown);
        EXPECT_TRUE(d.selectedNameFilter().startsWith(QStringLiteral("Bitmaps (*.bmp)")));
        auto* edit = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        offeredNames.push_back(edit ? edit->text() : QString());
        d.selectFile(target);
        // accept() is protected in QFileDialog, so it is invoked by name as a slot.
        QMetaObject::invokeMethod(&d, "accept");
    };
    Pick(Command::SaveAs, Origin::Menu);
    ASSERT_TRUE(QFile::exists(target));
    // The reader has to go by the file's content here, as the name has no suffix.
    EXPECT_EQ(QImageReader(target).format(), "bmp");
    const QImage saved(target, "bmp");
    // Both sides are converted because QImage compares unequal when the pixel formats differ, even
    // for the same picture.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              Canvas().convertToFormat(QImage::Format_RGB32));

    // Removed so that the next existence check can only be met by the second save.
    QFile::remove(target);
    Pick(Command::SaveAs, Origin::Toolbar);
    EXPECT_TRUE(QFile::exists(target));
    ASSERT_EQ(shownFilters.size(), 2u);
    EXPECT_EQ(shownFilters[0], (QStringList{"Bitmaps (*.bmp)", "All Files (*.*)"}));
    EXPECT_EQ(offeredNames[0], QString());
    EXPECT_EQ(offeredNames[1], QStringLiteral("maze"));

    // Cancelled: nothing written.
    QFile::remove(target);
    answerer_->onFileDialog = [](QFileDialog& d) { d.reject(); };
    Pick(Command::SaveAs, Origin::Menu);
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(CommandTableTest, AllFilesChoiceListsNamesWithoutADot) {
    InitializeAndBuild(6, 6);
    QStringList bitmapPatterns, allPatterns;
    answerer_->onFileDialog = [&](QFileDialog& d) {
        auto* model = d.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        // The model's name filters decide which files the list shows. They are read before and
        // after the switch to index 1, which is "All Files (*.*)".
        bitmapPatterns = model->nameFilters();
        d.selectNameFilter(d.nameFilters().at(1));
        allPatterns = model->nameFilters();
        d.reject();
    };
    Pick(Command::SaveAs, Origin::Menu);
    EXPECT_TRUE(QDir::match(bitmapPatterns, QStringLiteral("maze.bmp")));
    EXPECT_FALSE(QDir::match(bitmapPatterns, QStringLiteral("maze")));
    // Taken literally, *.* needs a dot and would leave out "maze"; the patterns in force must
    // match names with and without one.
    EXPECT_TRUE(QDir::match(allPatterns, QStringLiteral("maze")));
    EXPECT_TRUE(QDir::match(allPatterns, QStringLiteral("maze.bmp")));
}

}  // namespace
}  // namespace qw::test
