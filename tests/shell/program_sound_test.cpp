// The program's own sound player on a real sound server: the private PulseAudio server of the
// test fixture, whose null sink is recorded while the program starts and its splash's OK is
// pressed. The sounds are the shipped ones, found as the program finds them.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>

#include "assets/shipped_files.h"
#include "settings/settings_file.h"
#include "settings/sound.h"
#include "shell/application.h"
#include "shell/splash_window.h"
#include "tests/support/sound_recording.h"

namespace qw::test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class NoEnd : public ProgramEnd {
  public:
    void EndNow() override {}
};

class ProgramSoundTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        pulse_ = PulseServer::FromFixture();
        ASSERT_FALSE(pulse_.server.empty()) << "the sound server fixture did not run";
        qputenv("PULSE_SERVER", QByteArray::fromStdString(pulse_.server));
        ASSERT_TRUE(work_.isValid());
        previousDir_ = QDir::currentPath();
        QDir::setCurrent(work_.path());
        QFile file(QString::fromLatin1(kSettingsFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "Quirkwall 4_0 ini file\r\nQuirkwall maze generator\r\n 6645 \r\n 9575 \r\n 30 \r\n"
            " 30 \r\n " +
            QByteArray::number(GetParam()) + " \r\n");
    }
    void TearDown() override {
        shell_.reset();
        QDir::setCurrent(previousDir_);
    }

    std::vector<std::int16_t> Shipped(const char* name) {
        return SoundSamples(FindShippedFile(QString::fromLatin1(name)).toStdString());
    }

    PulseServer pulse_;
    QTemporaryDir work_;
    QString previousDir_;
    int beeps_ = 0;
    QtAlerts alerts_{[this] { ++beeps_; }};
    NoEnd end_;
    std::unique_ptr<Shell> shell_;
};

// Sound on: the start-up returns once the applause has been heard to its end; the splash's OK
// then clicks. Sound off (0, or any other value): neither is heard.
TEST_P(ProgramSoundTest, StartUpSoundAndClickFollowTheSettingsFile) {
    const bool soundOn = GetParam() == 1;
    const std::vector<std::int16_t> applause = Shipped(kStartupSoundFile);
    const std::vector<std::int16_t> click = Shipped(kClickSoundFile);
    ASSERT_FALSE(applause.empty());
    ASSERT_FALSE(click.empty());
    Recording recording(pulse_.server, pulse_.sink, (work_.path() + "/monitor.raw").toStdString());
    ASSERT_TRUE(recording.WaitUntilRunning());

    ShellParts parts;
    parts.alerts = &alerts_;
    parts.end = &end_;
    shell_ = std::make_unique<Shell>(parts);
    const auto before = Clock::now();
    shell_->Start();
    const auto took = Clock::now() - before;
    EXPECT_EQ(shell_->state().soundOn, GetParam());
    const double applauseSeconds = static_cast<double>(applause.size()) / kRecordedRate;
    if (soundOn)
        EXPECT_GE(took, std::chrono::duration<double>(applauseSeconds));
    else
        EXPECT_LT(took, milliseconds(1000));

    SplashWindow* splash = shell_->splash();
    ASSERT_NE(splash, nullptr);
    auto* ok = splash->findChild<QPushButton*>(QStringLiteral("Command1"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);

    if (soundOn) {
        // The click comes after the applause: searched for in what follows it.
        EXPECT_TRUE(recording.WaitFor(
            [&](const std::vector<std::int16_t>& r) {
                const Match a = FindSound(r, applause);
                if (!HoldsAll(a, applause)) return false;
                const std::size_t after = a.start + applause.size();
                return HoldsAll(
                    FindSound({r.begin() + static_cast<std::ptrdiff_t>(after), r.end()}, click),
                    click);
            },
            milliseconds(3000)))
            << "the applause and then the click were not heard";
    } else {
        // 0.6 s of the recording after the click, however long the recorder takes on a busy
        // machine; the program's events are handled meanwhile.
        const std::size_t heardUntil = recording.Samples().size() + kRecordedRate * 6 / 10;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return recording.Samples().size() >= heardUntil; }, 10000))
            << "the recording stalled";
        recording.Stop();
        EXPECT_EQ(FirstHeard(recording.Samples()), std::string::npos) << "something was heard";
    }
    EXPECT_EQ(beeps_, 0);
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, ProgramSoundTest, ::testing::Values(1, 0, 5));

}  // namespace
}  // namespace qw::test
