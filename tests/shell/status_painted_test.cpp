// The progress window's status label as the user sees it: at the end of every pause of an
// operation, the label's pixels as the window system holds them must show the text the
// operation set last. Runs offscreen and in a real X server.
#include <QLabel>
#include <QScreen>

#include "engine/maze_build.h"
#include "render/maze_drawing.h"
#include "shell/commands.h"
#include "tests/shell/shell_fixture.h"

namespace qw::test {
namespace {

// Looks at the progress window at the end of every pause of the running operation: the status
// label grabbed from the screen, against a fresh rendering of the label with its current text.
class PaintedStatusWatch {
  public:
    explicit PaintedStatusWatch(Shell& shell) : shell_(shell) {
        shell_.effects().setPauseEndObserver([this](int) { Look(); });
    }
    ~PaintedStatusWatch() { shell_.effects().setPauseEndObserver({}); }
    PaintedStatusWatch(const PaintedStatusWatch&) = delete;
    PaintedStatusWatch& operator=(const PaintedStatusWatch&) = delete;

    // The texts the operation set, as the pauses found them, each run of one text once.
    std::vector<std::string> set;
    // The texts found on the screen, likewise.
    std::vector<std::string> shown;
    // The texts that were not on the screen at the end of a pause, with the pause's number.
    std::vector<std::string> missed;
    int pauses = 0;

  private:
    static void AddOnce(std::vector<std::string>& texts, const std::string& text) {
        if (texts.empty() || texts.back() != text) texts.push_back(text);
    }

    // The label as it looks with `text`: a label of the same kind drawn apart from the window.
    static QImage Rendered(const QLabel& label, const QString& text) {
        QLabel copy;
        copy.setTextFormat(label.textFormat());
        copy.setFont(label.font());
        copy.setFrameStyle(label.frameStyle());
        copy.setAlignment(label.alignment());
        copy.setPalette(label.palette());
        copy.resize(label.size());
        copy.setText(text);
        return copy.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    void Look() {
        ++pauses;
        ProgressWindow& p = shell_.progressWindow();
        if (!p.isVisible()) return;
        auto* label = p.findChild<QLabel*>(QStringLiteral("Label2"));
        const std::string text = p.Status().toStdString();
        AddOnce(set, text);
        const QImage onScreen =
            p.screen()
                ->grabWindow(p.winId(), label->x(), label->y(), label->width(), label->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        const QImage expected = Rendered(*label, p.Status());
        if (onScreen == expected)
            AddOnce(shown, text);
        else
            missed.push_back("pause " + std::to_string(pauses) + ": " + text);
    }

    Shell& shell_;
};

class StatusPaintedTest : public ShellTest {};

bool Holds(const std::vector<std::string>& texts, const char* text) {
    return std::find(texts.begin(), texts.end(), std::string(text)) != texts.end();
}

struct BuildSize {
    int side;
    std::vector<const char*> texts;  // texts the build must show
};

void PrintTo(const BuildSize& size, std::ostream* os) { *os << size.side << " x " << size.side; }

class StatusOnScreen : public ShellTest, public ::testing::WithParamInterface<BuildSize> {};

TEST_P(StatusOnScreen, EveryTextOfInitializeAndBuildIsPaintedBeforeTheNextPauseEnds) {
    const BuildSize& size = GetParam();
    {
        PaintedStatusWatch watch(*shell_);
        Initialize(size.side, size.side);
        EXPECT_EQ(watch.missed, std::vector<std::string>{});
        EXPECT_EQ(watch.shown, std::vector<std::string>{"Status:  Initializing Maze..."});
    }
    PaintedStatusWatch watch(*shell_);
    Pick(Command::Build, Origin::Menu);
    ASSERT_EQ(S().isBuilt, 1);
    EXPECT_EQ(watch.missed, std::vector<std::string>{});
    EXPECT_EQ(watch.shown, watch.set);
    for (const char* text : size.texts) EXPECT_TRUE(Holds(watch.shown, text)) << text;
}

INSTANTIATE_TEST_SUITE_P(
    SmallAndLargest, StatusOnScreen,
    ::testing::Values(BuildSize{6, {kStatusBuilding, kStatusFinishing, kStatusSendingToScreen}},
                      BuildSize{180,
                                {kStatusBuilding, kStatusThinking, kStatusFinishing, kStatusDrawing,
                                 kStatusSendingToScreen}}),
    [](const ::testing::TestParamInfo<BuildSize>& info) {
        return "Side" + std::to_string(info.param.side);
    });

TEST_F(StatusPaintedTest, ShowSolutionPaintsBothItsTextsAlsoWithoutASearch) {
    InitializeAndBuild(6, 6);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round == 1 ? "with a search" : "stored solution");
        PaintedStatusWatch watch(*shell_);
        Pick(Command::ShowSolution, Origin::Menu);
        EXPECT_EQ(watch.missed, std::vector<std::string>{});
        EXPECT_EQ(watch.shown, (std::vector<std::string>{kStatusAnalyzing, kStatusPreparing}));
    }
}

}  // namespace
}  // namespace qw::test
