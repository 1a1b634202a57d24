// Form1, the splash window, on real widgets: its controls, the order of its start-up, input
// while the start-up sound plays, the ways it closes, and the logos it composites.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "assets/button_faces.h"
#include "settings/settings_file.h"
#include "shell/application.h"
#include "shell/qt_alerts.h"
#include "shell/splash_window.h"
#include "tests/shell/logo_check.h"
#include "tests/shell/shell_fixture.h"
#include "widgets/fonts.h"
#include "widgets/twips.h"

namespace qw::test {
namespace {

using Log = EventLog;

QImage Committed(const char* file) {
    return QImage(QDir(QW_COMMITTED_ASSETS_DIR).filePath(QString::fromLatin1(file)))
        .convertToFormat(QImage::Format_RGB32);
}

class SplashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(work_.isValid());
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(work_.path());
    }
    void TearDown() override {
        splash_.reset();
        QDir::setCurrent(previousDir_);
    }

    // A splash whose steps are logged; `settings` and `sound` run inside the steps.
    SplashWindow& Make(std::function<void()> settings = {}, std::function<void()> sound = {}) {
        SplashSteps steps;
        steps.loadSettings = [this, settings] {
            log_.push_back("settings");
            if (settings) settings();
        };
        steps.playStartupSound = [this, sound] {
            log_.push_back("sound");
            if (sound) sound();
        };
        steps.dismissed = [this] { log_.push_back("dismissed"); };
        splash_ = std::make_unique<SplashWindow>(state_, click_, steps);
        return *splash_;
    }

    void WriteFile(const QString& name, const QByteArray& bytes) {
        QFile f(QDir(work_.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QRect InSplash(QWidget* w) const {
        return QRect(w->mapTo(splash_.get(), QPoint(0, 0)), w->size());
    }

    QTemporaryDir work_;
    QString previousDir_;
    Log log_;
    ProgramState state_;
    LoggingSound click_{log_};
    std::unique_ptr<SplashWindow> splash_;
};

TEST_F(SplashTest, ControlsSitAtTheirPlacesWithTheirTexts) {
    SplashWindow& s = Make();
    EXPECT_EQ(s.objectName(), "Form1");
    EXPECT_EQ(s.size(), QSize(522, 272));  // 7830 x 4080 twips at 96 dpi
    EXPECT_EQ(s.minimumSize(), s.maximumSize()) << "fixed border";
    EXPECT_TRUE(s.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(s.windowFlags() &
                 (Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    EXPECT_EQ(s.windowType(), Qt::Window) << "a window of its own, shown in the task bar";
    EXPECT_TRUE(s.windowTitle().isEmpty());

    auto* frame = s.findChild<QFrame*>("Frame1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), TwipsRect(120, 0, 7575, 3975));
    const struct {
        const char* name;
        QRect place;
    } controls[] = {
        {"Picture1", TwipsRect(120, 240, 3375, 2775)},
        {"Picture2", TwipsRect(5520, 120, 1695, 1935)},
        {"Label1", TwipsRect(3600, 2040, 3855, 615)},
        {"Label2", TwipsRect(3600, 2640, 3615, 495)},
        {"Label4", TwipsRect(4440, 3000, 2655, 255)},
        {"Label3", TwipsRect(2280, 3480, 3615, 255)},
        {"Command1", TwipsRect(120, 3240, 1215, 495)},
    };
    for (const auto& c : controls) {
        QWidget* w = frame->findChild<QWidget*>(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->parentWidget(), frame) << c.name;
        EXPECT_EQ(w->geometry(), c.place) << c.name;
    }
    EXPECT_EQ(s.okButton()->objectName(), "Command1");
    EXPECT_EQ(s.okButton()->text(), "&Ok");
    EXPECT_EQ(s.okButton()->font().pointSizeF(), 8.25);
    EXPECT_FALSE(s.okButton()->font().bold());
    EXPECT_EQ(s.font().pointSizeF(), 8.25);
    EXPECT_TRUE(s.font().bold());
}

// Where the design face is missing, the stand-in is the face Qt itself draws sans-serif text
// in; it is a family of the font database, so every design font is found there by its name and
// drawn in it as asked.
TEST(DesignFonts, TheStandInIsTheFaceQtChoosesForSansSerifText) {
    if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
        GTEST_SKIP() << "the design face itself is installed";
    QFont sansSerif(QStringLiteral("Sans Serif"));
    sansSerif.setStyleHint(QFont::SansSerif);
    const QString chosen = QFontInfo(sansSerif).family();
    for (const bool bold : {false, true}) {
        const QFont design = DesignFont(kFormFontPoints, bold);
        EXPECT_EQ(design.family(), chosen);
        EXPECT_TRUE(QFontDatabase::hasFamily(design.family()));
        EXPECT_EQ(QFontInfo(design).family(), design.family());
        EXPECT_EQ(QFontInfo(design).bold(), bold);
    }
}

// Each label shows its whole text on one line in the design face's stand-in, at the design size
// or as near below it as the label's width allows.
TEST_F(SplashTest, LabelsShowTheirWholeTextInTheDesignFonts) {
    SplashWindow& s = Make();
    const struct {
        const char* name;
        const char* text;  // null: a notice line of our own
        double points;
        bool bold;
    } labels[] = {
        {"Label1", "Quirkwall 4.0r", 24, true},
        {"Label2", "32-bit version for Windows95", 12, true},
        {"Label4", nullptr, 8.25, false},
        {"Label3", nullptr, 8.25, false},
    };
    QStringList notices;
    for (const auto& l : labels) {
        auto* label = s.findChild<QLabel*>(l.name);
        ASSERT_NE(label, nullptr) << l.name;
        if (l.text)
            EXPECT_EQ(label->text(), QString::fromLatin1(l.text));
        else
            notices << label->text();
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        const QFont font = label->font();
        EXPECT_EQ(font.family(), DesignFont(l.points, l.bold).family()) << l.name;
        EXPECT_EQ(font.bold(), l.bold) << l.name;
        EXPECT_LE(font.pointSizeF(), l.points) << l.name;
        EXPECT_GT(font.pointSizeF(), l.points * 0.6) << l.name;
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(label->text()), label->width()) << l.name;
        // As painted: ink on the label, none of it cut at the label's edges (the text starts at
        // the left edge).
        const QImage painted = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = painted.pixel(0, 0);
        QRect ink;
        for (int y = 0; y < painted.height(); ++y)
            for (int x = 0; x < painted.width(); ++x)
                if (painted.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
        EXPECT_FALSE(ink.isEmpty()) << l.name;
        EXPECT_TRUE(painted.rect().adjusted(0, 1, -1, -1).contains(ink))
            << l.name << ": ink at " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
            << ink.height() << " in " << painted.width() << "x" << painted.height();
    }
    ASSERT_EQ(notices.size(), 2);
    EXPECT_FALSE(notices[0].isEmpty());
    EXPECT_FALSE(notices[1].isEmpty());
    EXPECT_NE(notices[0], notices[1]);
    EXPECT_TRUE(notices[0].contains("Vexmoorland")) << "the maker's notice";
}

TEST(CentredEdge, HalvesTheWholeTwipDifferenceCutTowardZero) {
    const struct {
        int screen, window, edge;
    } cases[] = {
        {19200, 7830, 5685},  // 1280 pixels
        {15360, 4080, 5640},  // 1024 pixels
        {7830, 7830, 0},      // exactly the window's size
        {7831, 7830, 0},      // one twip to spare
        {4800, 7830, -1515},  // a screen smaller than the window
        {4801, 7830, -1514},  // an odd negative difference is cut toward zero, not down
        {0, 4080, -2040},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CentredEdge(c.screen, c.window), c.edge) << c.screen << " - " << c.window;
}

// Shown, the splash carries the program's icon.
TEST_F(SplashTest, LoadCentresAndShowsTheWindowOnTheScreenWithTheProgramsIcon) {
    SplashWindow& s = Make();
    s.Load();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int left = CentredEdge(static_cast<int>(PixelsToTwipsX(screen.width())), 7830);
    const int top = CentredEdge(static_cast<int>(PixelsToTwipsY(screen.height())), 4080);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.pos(), screen.topLeft() + TwipsPoint(left, top));
    EXPECT_FALSE(s.loading());
    EXPECT_TRUE(s.testAttribute(Qt::WA_SetWindowIcon)) << "an icon of its own";
    EXPECT_EQ(
        s.windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_RGB32),
        QPixmap::fromImage(ProgramIconImage()).toImage().convertToFormat(QImage::Format_RGB32));
}

// Defaults, then the settings (over the visible splash, before any logo is drawn), then the
// logos, then the sound; what the settings read stays in force.
TEST_F(SplashTest, LoadRunsDefaultsSettingsLogosAndSoundInThatOrder) {
    state_.soundOn = 7;
    state_.windowPlace.windowWidth = 1;
    state_.settingsText = "stale";
    const QPoint logoPoint(100, 100);  // under the first logo's tile
    bool visibleForSettings = false;
    QRgb boxAtSettings = 0, boxAtSound = 0;
    Log stateAtSettings;
    SplashWindow* s = nullptr;
    s = &Make(
        [&] {
            visibleForSettings = s->isVisible();
            boxAtSettings = s->logoBox(1)->image().pixel(logoPoint);
            stateAtSettings = {std::to_string(state_.soundOn),
                               std::to_string(state_.windowPlace.windowHeight),
                               std::to_string(state_.windowPlace.windowWidth),
                               std::to_string(state_.windowPlace.windowTop),
                               std::to_string(state_.windowPlace.windowLeft),
                               state_.settingsText};
            state_.windowPlace.windowWidth = 5000;
            state_.soundOn = 0;
        },
        [&] { boxAtSound = s->logoBox(1)->image().pixel(logoPoint); });
    s->Load();

    EXPECT_EQ(log_, (Log{"settings", "sound"}));
    EXPECT_TRUE(visibleForSettings);
    EXPECT_EQ(stateAtSettings[0], "1");
    EXPECT_EQ(stateAtSettings, (Log{"1", "6645", "9575", "30", "30", stateAtSettings[5]}));
    EXPECT_FALSE(stateAtSettings[5].empty());
    EXPECT_NE(stateAtSettings[5], "stale");
    EXPECT_EQ(boxAtSettings, s->logoBox(1)->background().rgb()) << "logo drawn before settings";
    EXPECT_NE(boxAtSound, boxAtSettings) << "logo not drawn before the sound";
    EXPECT_EQ(state_.windowPlace.windowWidth, 5000);
    EXPECT_EQ(state_.soundOn, 0);
}

// A user presses OK (mouse, space, Alt+O) while the sound plays: the presses wait in the queue
// until the sound has ended and must not close the splash then.
TEST_F(SplashTest, InputMadeDuringTheSoundIsDiscarded) {
    SplashWindow* s = nullptr;
    auto clickOk = [&] {
        QPushButton* ok = s->okButton();
        const QPointF at(ok->width() / 2.0, ok->height() / 2.0);
        const QPointF global = ok->mapToGlobal(at);
        QCoreApplication::postEvent(ok, new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                        Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(ok, new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                        Qt::LeftButton, Qt::NoButton, {}));
    };
    auto pressOk = [&] {
        clickOk();
        QPushButton* ok = s->okButton();
        QCoreApplication::postEvent(ok, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}, " "));
        QCoreApplication::postEvent(ok, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, {}, " "));
        QCoreApplication::postEvent(
            ok, new QKeyEvent(QEvent::KeyPress, Qt::Key_O, Qt::AltModifier, "o"));
    };
    s = &Make({}, pressOk);
    s->Load();
    QCoreApplication::processEvents();
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(log_, (Log{"settings", "sound"}));

    // The same click once the splash waits: OK closes it, with its click.
    clickOk();
    QCoreApplication::processEvents();
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(log_, (Log{"settings", "sound", "click click1.wav", "dismissed"}));
}

TEST_F(SplashTest, OkClicksThenCloses) {
    SplashWindow& s = Make();
    state_.soundOn = 1;
    s.Load();
    QTest::mouseClick(s.okButton(), Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(log_, (Log{"settings", "sound", "click click1.wav", "dismissed"}));
}

TEST_F(SplashTest, OkWithTheSoundOffClosesWithoutAClick) {
    SplashWindow& s = Make([this] { state_.soundOn = 0; });
    s.Load();
    QTest::mouseClick(s.okButton(), Qt::LeftButton);
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(log_, (Log{"settings", "sound", "dismissed"}));
}

// The window has no close box, but the window system can still close it.
TEST_F(SplashTest, ClosedByTheSystemItDismissesOnce) {
    SplashWindow& s = Make();
    s.Load();
    ASSERT_NE(s.windowHandle(), nullptr);
    EXPECT_TRUE(s.windowHandle()->close());
    EXPECT_FALSE(s.isVisible());
    s.close();
    s.windowHandle()->close();
    EXPECT_EQ(log_, (Log{"settings", "sound", "dismissed"}));
}

TEST_F(SplashTest, AClosingAskedForWhileLoadingWaitsUntilLoaded) {
    SplashWindow* s = nullptr;
    s = &Make([&] {
        s->close();
        log_.push_back(s->isVisible() ? "still open" : "closed");
    });
    s->Load();
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(log_, (Log{"settings", "still open", "sound", "dismissed"}));
}

TEST_F(SplashTest, LogosAreCompositedByTheirMasksAsPainted) {
    SplashWindow& s = Make();
    s.Load();
    const QImage painted = s.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const struct {
        int box;
        const char* image;
        const char* mask;
    } logos[] = {{1, "logos/qwlogo1.bmp", "logos/qwlogo2.bmp"},
                 {2, "logos/vxlogo3.bmp", "logos/vxlogo4.bmp"}};
    for (const auto& l : logos) {
        PictureBox* box = s.logoBox(l.box);
        const QRgb background = box->background().rgb();
        const QImage image = Committed(l.image), mask = Committed(l.mask);
        ASSERT_FALSE(mask.isNull()) << l.mask;
        const LogoCheck stored =
            CheckLogoBox(box->image(), QRect(QPoint(0, 0), box->size()), background, image, mask);
        EXPECT_EQ(stored.wrong, 0) << "box " << l.box << ": " << stored.firstWrong.toStdString();
        EXPECT_EQ(stored.checked, box->width() * box->height());
        const LogoCheck shown = CheckLogoBox(painted, InSplash(box), background, image, mask);
        EXPECT_EQ(shown.wrong, 0) << "box " << l.box << ": " << shown.firstWrong.toStdString();
    }
    // The bitmaps are smaller than their boxes: the rest shows the box's background.
    EXPECT_LT(Committed("logos/qwlogo1.bmp").width(), s.logoBox(1)->width());
    EXPECT_LT(Committed("logos/vxlogo3.bmp").height(), s.logoBox(2)->height());
}

// The hidden work window holds the last pair loaded, each picture at its bitmap's size.
TEST_F(SplashTest, TheWorkWindowIsNeverShownAndSizesToItsPictures) {
    SplashWindow& s = Make();
    s.Load();
    BltWork& work = s.bltwork();
    EXPECT_EQ(work.objectName(), "bltwork");
    EXPECT_FALSE(work.isVisible());
    EXPECT_EQ(work.picture(1).objectName(), "Picture1");
    EXPECT_EQ(work.picture(2).objectName(), "Picture2");
    EXPECT_EQ(work.picture(1).size(), Committed("logos/vxlogo3.bmp").size());
    EXPECT_EQ(work.picture(2).image(), Committed("logos/vxlogo4.bmp"));
}

// A logo file in the working directory takes the shipped one's place; when it is not a readable
// bitmap, its logo is left out and its box shows the background, the other logo is drawn and
// the splash works as ever.
TEST_F(SplashTest, AnUnreadableLogoLeavesItsBoxInTheBackground) {
    QFile real(QDir(QW_COMMITTED_ASSETS_DIR).filePath("logos/qwlogo1.bmp"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray truncated = real.read(60);
    const struct {
        const char* file;
        QByteArray bytes;
        int blankBox;
    } cases[] = {
        {"qwlogo1.bmp", truncated, 1},
        {"qwlogo2.bmp", "not a bitmap at all", 1},
        {"vxlogo3.bmp", QByteArray(), 2},
        {"vxlogo4.bmp", truncated, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WriteFile(c.file, c.bytes);
        log_.clear();
        SplashWindow& s = Make();
        s.Load();
        PictureBox* blank = s.logoBox(c.blankBox);
        PictureBox* drawn = s.logoBox(3 - c.blankBox);
        const LogoCheck empty = CheckLogoBox(blank->image(), QRect(QPoint(0, 0), blank->size()),
                                             blank->background().rgb(), QImage(), QImage());
        EXPECT_EQ(empty.wrong, 0) << empty.firstWrong.toStdString();
        const QImage drawnMask =
            Committed(c.blankBox == 1 ? "logos/vxlogo4.bmp" : "logos/qwlogo2.bmp");
        const QImage drawnImage =
            Committed(c.blankBox == 1 ? "logos/vxlogo3.bmp" : "logos/qwlogo1.bmp");
        EXPECT_EQ(CheckLogoBox(drawn->image(), QRect(QPoint(0, 0), drawn->size()),
                               drawn->background().rgb(), drawnImage, drawnMask)
                      .wrong,
                  0);
        QTest::mouseClick(s.okButton(), Qt::LeftButton);
        EXPECT_EQ(log_, (Log{"settings", "sound", "click click1.wav", "dismissed"}));
        QFile::remove(QDir(work_.path()).filePath(c.file));
    }
}

// The program's own start with the real settings file: the splash, the start-up sound only when
// the file has the sound on, then OK and the main window in the state the start-up leaves: not
// initialised, 6 x 6 asked for, the splash gone.
class ProgramStart : public SplashTest {
  protected:
    void SetUpShell() {
        parts_.sound = &sound_;
        parts_.alerts = &alerts_;
        shell_ = std::make_unique<Shell>(parts_);
    }
    void WriteSettings(const char* soundSwitch) {
        WriteFile(kSettingsFileName, QByteArray("Quirkwall 4_0 ini file\r\nmine\r\n 6645 \r\n 9575 "
                                                "\r\n 30 \r\n 30 \r\n") +
                                         soundSwitch + "\r\n");
    }
    // Answers each message box with OK, noting what the splash showed meanwhile.
    void AnswerBoxes() {
        QObject::connect(&answerer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            SplashWindow* splash = shell_->splash();
            const bool logoDrawn = splash && splash->logoBox(1)->image().pixel(100, 100) !=
                                                 splash->logoBox(1)->background().rgb();
            const bool withIcon =
                QGuiApplication::windowIcon().cacheKey() == ProgramIcon().cacheKey();
            log_.push_back("box " + box->windowTitle().toStdString() +
                           (splash && splash->isVisible() ? " over the splash" : "") +
                           (logoDrawn ? " after the logos" : "") +
                           (withIcon ? "" : " without the program's icon"));
            box->button(QMessageBox::Ok)->click();
        });
        answerer_.start(2);
    }

    LoggingSound sound_{log_};
    QtAlerts alerts_{[this] { log_.push_back("beep"); }};
    ShellParts parts_;
    QTimer answerer_;
    std::unique_ptr<Shell> shell_;
};

TEST_F(ProgramStart, TheSoundPlaysToItsEndOnlyWhenTheSettingsHaveItOn) {
    const struct {
        const char* soundSwitch;
        Log startup;
        Log afterOk;
    } cases[] = {
        {" 1 ", {"play applause.wav"}, {"play applause.wav", "click click1.wav"}},
        {" 0 ", {}, {}},
        {" 2 ", {}, {}},
        {"-1 ", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soundSwitch);
        log_.clear();
        WriteSettings(c.soundSwitch);
        SetUpShell();
        shell_->Start();
        ASSERT_NE(shell_->splash(), nullptr);
        EXPECT_TRUE(shell_->splash()->isVisible());
        EXPECT_FALSE(shell_->mainWindow().isVisible());
        EXPECT_EQ(log_, c.startup);
        EXPECT_EQ(shell_->state().settingsText, "mine");

        shell_->state().isInitialized = 1;
        shell_->state().mazeWidth = 40;
        QTest::mouseClick(shell_->splash()->okButton(), Qt::LeftButton);
        EXPECT_TRUE(shell_->mainWindow().isVisible());
        EXPECT_EQ(shell_->state().isInitialized, 0);
        EXPECT_EQ(shell_->state().solutionStale, 1);
        EXPECT_EQ(shell_->state().mazeWidth, 6);
        EXPECT_EQ(shell_->state().mazeHeight, 6);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shell_->splash(), nullptr) << "the splash is unloaded";
        EXPECT_EQ(log_, c.afterOk);
        shell_.reset();
    }
}

// With no settings file, its messages come over the splash before the logos are drawn; the
// defaults are then in force and the start-up sound plays.
TEST_F(ProgramStart, SettingsMessagesComeOverTheSplashBeforeTheLogos) {
    SetUpShell();
    AnswerBoxes();
    shell_->Start();
    EXPECT_EQ(log_, (Log{"beep", "box Settings Error over the splash",
                         "box Save Settings over the splash", "play applause.wav"}));
    EXPECT_EQ(shell_->state().soundOn, 1);
    EXPECT_TRUE(QFile::exists(QDir(work_.path()).filePath(kSettingsFileName)));
    const PictureBox* box = shell_->splash()->logoBox(1);
    EXPECT_NE(box->image().pixel(100, 100), box->background().rgb()) << "logos drawn afterwards";
}

// The main windows among the top-level widgets.
std::vector<QWidget*> MainWindows() {
    std::vector<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("Form2")) found.push_back(w);
    return found;
}

// Runs `painted` when the widget named `name` is first painted.
class FirstPaintWatcher : public QObject {
  public:
    FirstPaintWatcher(QString name, std::function<void()> painted)
        : name_(std::move(name)), painted_(std::move(painted)) {
        qApp->installEventFilter(this);
    }
    ~FirstPaintWatcher() override { qApp->removeEventFilter(this); }
    bool seen() const { return seen_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->objectName() == name_) {
            seen_ = true;
            painted_();
        }
        return false;
    }

  private:
    QString name_;
    std::function<void()> painted_;
    bool seen_ = false;
};

// The splash is painted before the main window is built; the main window is there, hidden, by
// the time the splash waits for OK, and OK opens it.
TEST_F(ProgramStart, TheMainWindowIsBuiltOnlyAfterTheSplashIsPainted) {
    WriteSettings(" 0 ");
    SetUpShell();
    const std::vector<QWidget*> before = MainWindows();
    std::vector<QWidget*> atFirstPaint;
    {
        FirstPaintWatcher watcher(QStringLiteral("Form1"), [&] { atFirstPaint = MainWindows(); });
        shell_->Start();
        ASSERT_TRUE(watcher.seen()) << "the splash was painted during its load";
    }
    EXPECT_EQ(atFirstPaint, before) << "no main window yet when the splash is first painted";
    const std::vector<QWidget*> after = MainWindows();
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(std::count(after.begin(), after.end(), &shell_->mainWindow()), 1);
    EXPECT_FALSE(shell_->mainWindow().isVisible());

    QTest::mouseClick(shell_->splash()->okButton(), Qt::LeftButton);
    EXPECT_TRUE(shell_->mainWindow().isVisible());
    EXPECT_EQ(shell_->mainWindow().windowTitle(), QStringLiteral("Quirkwall 4.0"));
}

// However the splash closes (OK, the window system, a close asked for while it loads), the
// closing sequence runs once, and the splash has left the screen before the main window's load
// makes its first pause: only the main window is up while the load's pauses repaint.
TEST_F(ProgramStart, TheSplashIsGoneBeforeTheMainWindowFirstPauses) {
    enum class Closing { Ok, System, WhileLoading };
    const struct {
        const char* name;
        Closing closing;
    } cases[] = {
        {"OK", Closing::Ok},
        {"closed by the system", Closing::System},
        {"closed while loading", Closing::WhileLoading},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSettings(" 0 ");
        SetUpShell();
        struct Pause {
            bool splashVisible;
            bool mainVisible;
        };
        std::vector<Pause> pauses;
        const auto watchPauses = [&] {
            shell_->effects().setPauseEndObserver([&](int) {
                SplashWindow* splash = shell_->splash();
                pauses.push_back({splash && splash->isVisible(), shell_->mainWindow().isVisible()});
            });
        };
        if (c.closing == Closing::WhileLoading)
            QTimer::singleShot(0, [&] {
                ASSERT_NE(shell_->splash(), nullptr);
                ASSERT_TRUE(shell_->splash()->loading());
                watchPauses();
                shell_->splash()->close();
            });
        shell_->Start();
        if (c.closing != Closing::WhileLoading) {
            ASSERT_NE(shell_->splash(), nullptr);
            ASSERT_TRUE(pauses.empty());
            watchPauses();
        }
        if (c.closing == Closing::Ok)
            QTest::mouseClick(shell_->splash()->okButton(), Qt::LeftButton);
        else if (c.closing == Closing::System)
            shell_->splash()->close();
        // Once its close has completed the splash is deleted.
        (void)QTest::qWaitFor([&] { return shell_->splash() == nullptr; }, 10000);

        ASSERT_EQ(pauses.size(), 2u) << "the main window loaded once, with its two pauses";
        for (const Pause& pause : pauses) {
            EXPECT_FALSE(pause.splashVisible);
            EXPECT_TRUE(pause.mainVisible);
        }
        EXPECT_EQ(shell_->splash(), nullptr);
        EXPECT_TRUE(shell_->mainWindow().isVisible());
        shell_->effects().setPauseEndObserver({});
        shell_.reset();
    }
}

// The program's icon is decoded once at start-up: the application, the splash and the main
// window carry the same shared icon, not three copies decoded one after the other.
TEST_F(ProgramStart, TheApplicationAndItsWindowsShareOneDecodedIcon) {
    WriteSettings(" 0 ");
    SetUpShell();
    shell_->Start();
    const QIcon application = QGuiApplication::windowIcon();
    ASSERT_FALSE(application.isNull());
    EXPECT_EQ(shell_->splash()->windowIcon().cacheKey(), application.cacheKey());
    EXPECT_EQ(shell_->mainWindow().windowIcon().cacheKey(), application.cacheKey());
}

// Whether any of Qt's image format plugins is loaded into this process.
bool ImageFormatPluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// The program's icon and the logos go to Qt's own PNG and bitmap readers: no image format
// plugin is loaded on the way to the splash's first paint, and the logos are drawn.
TEST_F(ProgramStart, TheSplashIsPaintedWithoutLoadingAnImageFormatPlugin) {
    if (ImageFormatPluginLoaded())
        GTEST_SKIP() << "an earlier test in this process loaded an image format plugin";
    WriteSettings(" 0 ");
    SetUpShell();
    bool loadedAtFirstPaint = true;
    {
        FirstPaintWatcher watcher(QStringLiteral("Form1"),
                                  [&] { loadedAtFirstPaint = ImageFormatPluginLoaded(); });
        shell_->Start();
        ASSERT_TRUE(watcher.seen()) << "the splash was painted during its load";
    }
    EXPECT_FALSE(loadedAtFirstPaint);
    for (int n : {1, 2}) {
        const PictureBox* box = shell_->splash()->logoBox(n);
        const QImage& image = box->image();
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += image.pixel(x, y) != box->background().rgb();
        EXPECT_GT(drawn, 0) << "logo " << n << " drawn";
    }
}

// The icon is not drawn in the splash: it is decoded and handed to the window system once the
// splash has been painted with its logos, and is there, the splash's and the application's, once
// it has loaded.
TEST_F(ProgramStart, TheSplashIsPaintedWithItsLogosBeforeItIsGivenTheIcon) {
    WriteSettings(" 0 ");
    QGuiApplication::setWindowIcon(QIcon());
    SetUpShell();
    struct LogoPaintWatcher : QObject {
        Shell* shell = nullptr;
        bool seen = false;
        bool splashIcon = true;
        bool applicationIcon = true;
        bool eventFilter(QObject* watched, QEvent* event) override {
            SplashWindow* splash = shell->splash();
            if (seen || event->type() != QEvent::Paint || !splash || watched != splash->logoBox(1))
                return false;
            const PictureBox* box = splash->logoBox(1);
            if (box->image().pixel(100, 100) == box->background().rgb()) return false;
            seen = true;
            splashIcon = splash->testAttribute(Qt::WA_SetWindowIcon);
            applicationIcon = !QGuiApplication::windowIcon().isNull();
            return false;
        }
    } watcher;
    watcher.shell = shell_.get();
    qApp->installEventFilter(&watcher);
    shell_->Start();
    qApp->removeEventFilter(&watcher);
    ASSERT_TRUE(watcher.seen) << "the logos were painted during the load";
    EXPECT_FALSE(watcher.splashIcon);
    EXPECT_FALSE(watcher.applicationIcon);
    EXPECT_TRUE(shell_->splash()->testAttribute(Qt::WA_SetWindowIcon));
    EXPECT_EQ(shell_->splash()->windowIcon().cacheKey(), ProgramIcon().cacheKey());
    EXPECT_EQ(QGuiApplication::windowIcon().cacheKey(), ProgramIcon().cacheKey());
}

// Qt gives a window made while the application has an icon that icon and then the window's
// own, turning every size of it into the window's icon property each time. The splash's window
// is made before the application has its icon, so it is handed its icon once; the application
// has the icon from then on, for the messages of the load and for every later window.
TEST_F(ProgramStart, TheSplashWindowIsMadeBeforeTheApplicationCarriesTheIcon) {
    WriteSettings(" 0 ");
    QGuiApplication::setWindowIcon(QIcon());
    SetUpShell();
    struct SurfaceWatcher : QObject {
        std::vector<std::string> made;  // each window made, and whether the application had an icon
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::PlatformSurface &&
                static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                    QPlatformSurfaceEvent::SurfaceCreated)
                made.push_back(watched->objectName().toStdString() +
                               (QGuiApplication::windowIcon().isNull() ? "" : " with icon"));
            return false;
        }
    } watcher;
    qApp->installEventFilter(&watcher);
    shell_->Start();
    qApp->removeEventFilter(&watcher);
    ASSERT_FALSE(watcher.made.empty());
    EXPECT_EQ(watcher.made.front(), "Form1Window");
    EXPECT_EQ(QGuiApplication::windowIcon().cacheKey(), ProgramIcon().cacheKey());
    EXPECT_EQ(shell_->splash()->windowIcon().cacheKey(), ProgramIcon().cacheKey());
}

}  // namespace
}  // namespace qw::test
