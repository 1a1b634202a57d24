// The sound player against a real sound server: a private PulseAudio server with a null sink
// (started by the test fixture), whose monitor is recorded while the player plays. What the
// recording holds is what a listener would have heard.
#include "settings/pulse_sound_player.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/maze_grid.h"
#include "settings/wave_file.h"
#include "tests/support/sound_recording.h"

namespace qw {
namespace {

using namespace qw::test;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How late a play to the end may return after its sound has ended: a generous bound, which
// catches a wait beyond the end (a second play, a fixed timeout), not a busy machine.
constexpr milliseconds kLateAtMost{500};
// How much of the recording is looked at for a sound that must not be heard, and how long the
// recorder may take to hold it on a busy machine.
constexpr milliseconds kQuietSpan{800};
constexpr milliseconds kRecordingWait{10000};

std::filesystem::path SoundsFolder() { return QW_SOUNDS_DIR; }

std::vector<std::int16_t> ShippedSamples(const char* name) {
    return SoundSamples(SoundsFolder() / name);
}

class ScratchFolder {
  public:
    ScratchFolder() {
        char name[] = "/tmp/qw-sound-test.XXXXXX";
        path_ = mkdtemp(name) ? name : "";
    }
    ~ScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// With the server of the fixture.
class PulseSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const PulseServer pulse = PulseServer::FromFixture();
        server_ = pulse.server;
        sink_ = pulse.sink;
        ASSERT_FALSE(server_.empty()) << "the sound server fixture did not run";
        setenv("PULSE_SERVER", server_.c_str(), 1);
        ASSERT_FALSE(scratch_.path().empty());
    }

    PulseSoundPlayer::Locator Shipped() const {
        return [](const std::string& name) { return (SoundsFolder() / name).string(); };
    }

    std::unique_ptr<Recording> Record() {
        auto r = std::make_unique<Recording>(server_, sink_, scratch_.path() / "monitor.raw");
        EXPECT_TRUE(r->WaitUntilRunning()) << "parec records nothing";
        return r;
    }

    std::string server_;
    std::string sink_;
    ScratchFolder scratch_;
    int beeps_ = 0;
};

TEST_F(PulseSoundTest, ClickIsHeardWhenSoundIsOn) {
    const std::vector<std::int16_t> click = ShippedSamples(kClickSoundFile);
    PulseSoundPlayer player([this] { ++beeps_; }, Shipped());
    auto recording = Record();

    const auto before = Clock::now();
    PlayClick(1, player);
    // Returns without waiting for the sound (a generous bound: it catches a wait for the sound
    // or the server, not a slow machine).
    EXPECT_LT(Clock::now() - before, milliseconds(200));

    EXPECT_TRUE(recording->WaitFor(
        [&](const std::vector<std::int16_t>& r) { return HoldsAll(FindSound(r, click), click); },
        milliseconds(3000)))
        << "the recording does not hold the whole click";
    EXPECT_EQ(beeps_, 0);
}

TEST_F(PulseSoundTest, ClickIsNotHeardWhenSoundIsOff) {
    PulseSoundPlayer player([this] { ++beeps_; }, Shipped());
    auto recording = Record();
    for (i16 off : {0, 5}) PlayClick(off, player);
    ASSERT_TRUE(recording->WaitForSpan(kQuietSpan, kRecordingWait)) << "the recording stalled";
    recording->Stop();
    const std::vector<std::int16_t> r = recording->Samples();
    EXPECT_EQ(FirstHeard(r), std::string::npos) << "something was played";
    EXPECT_EQ(beeps_, 0);
}

TEST_F(PulseSoundTest, StartupSoundReturnsWhenItHasBeenHeardToItsEnd) {
    const std::vector<std::int16_t> applause = ShippedSamples(kStartupSoundFile);
    ASSERT_GT(applause.size(), kRecordedRate * 2);
    const auto length = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(applause.size()) / kRecordedRate));
    PulseSoundPlayer player([this] { ++beeps_; }, Shipped());
    auto recording = Record();

    const auto before = Clock::now();
    PlayStartupSound(1, player);
    const auto took = Clock::now() - before;
    // What follows the sound, up to kQuietSpan after the time it could have ended.
    ASSERT_TRUE(recording->WaitFor(
        [&](const std::vector<std::int16_t>& r) {
            const Match m = FindSound(r, applause);
            return m.start != std::string::npos &&
                   r.size() >=
                       m.start + applause.size() +
                           static_cast<std::size_t>(kQuietSpan.count()) * kRecordedRate / 1000;
        },
        kRecordingWait))
        << "the sound was not heard, or the recording stalled";
    recording->Stop();

    EXPECT_GE(took, length) << "returned before the sound could have ended";
    EXPECT_LE(took, length + kLateAtMost)
        << "returned " << std::chrono::duration_cast<milliseconds>(took - length).count()
        << " ms late";
    const std::vector<std::int16_t> r = recording->Samples();
    const Match m = FindSound(r, applause);
    ASSERT_NE(m.start, std::string::npos) << "the sound was not heard";
    EXPECT_TRUE(m.headHeard);
    EXPECT_EQ(m.matching, applause.size() - kSettling)
        << "the recording holds the sound only in part";
    EXPECT_EQ(FirstHeard(r, m.start + applause.size()), std::string::npos)
        << "something more was heard after the sound";
    EXPECT_EQ(beeps_, 0);
}

TEST_F(PulseSoundTest, StartupSoundOffPlaysNothing) {
    PulseSoundPlayer player([this] { ++beeps_; }, Shipped());
    auto recording = Record();
    const auto before = Clock::now();
    PlayStartupSound(0, player);
    EXPECT_LT(Clock::now() - before, milliseconds(200));
    ASSERT_TRUE(recording->WaitForSpan(kQuietSpan, kRecordingWait)) << "the recording stalled";
    recording->Stop();
    EXPECT_EQ(FirstHeard(recording->Samples()), std::string::npos);
    EXPECT_EQ(beeps_, 0);
}

// A file that is not there, one that is not a wave file and one that is cut inside its header:
// the beep instead of the sound, and nothing reaches the server.
TEST_F(PulseSoundTest, UnplayableStartupSoundBeepsInstead) {
    const std::filesystem::path folder = scratch_.path();
    { std::ofstream(folder / "junk.wav") << "this is no sound at all"; }
    {
        std::ifstream in(SoundsFolder() / kClickSoundFile, std::ios::binary);
        std::string head(30, '\0');
        in.read(head.data(), 30);
        std::ofstream(folder / "cut.wav", std::ios::binary) << head;
    }
    ASSERT_EQ(mkfifo((folder / "pipe.wav").c_str(), 0600), 0);
    PulseSoundPlayer player([this] { ++beeps_; },
                            [&](const std::string& name) { return (folder / name).string(); });
    auto recording = Record();
    for (const char* name : {"missing.wav", "junk.wav", "cut.wav", "pipe.wav"}) {
        const int before = beeps_;
        const auto started = Clock::now();
        player.PlayToEnd(name);
        EXPECT_EQ(beeps_, before + 1) << name;
        EXPECT_LT(Clock::now() - started, milliseconds(200)) << name;
        // The click of an unplayable file is silently dropped.
        player.PlayInBackground(name);
    }
    ASSERT_TRUE(recording->WaitForSpan(kQuietSpan, kRecordingWait)) << "the recording stalled";
    recording->Stop();
    EXPECT_EQ(FirstHeard(recording->Samples()), std::string::npos);
    EXPECT_EQ(beeps_, 4);
}

// Without a server, or with one that takes the connection and never answers, every call comes
// back within its limit and the player's end does not hang.
class NoSoundServerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(scratch_.path().empty()); }
    void TearDown() override {
        if (listener_ >= 0) close(listener_);
        // Closing the socket lets any thread left waiting on it end before the process does.
        std::this_thread::sleep_for(milliseconds(100));
    }

    // A socket that accepts connections into its queue and never reads from them.
    std::string SilentServer() {
        const std::string path = (scratch_.path() / "silent").string();
        listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(listen(listener_, 8), 0);
        return "unix:" + path;
    }

    void CheckNothingHangs(const SoundWaitLimits& limits, milliseconds bound) {
        int beeps = 0;
        const auto started = Clock::now();
        {
            PulseSoundPlayer player(
                [&] { ++beeps; },
                [](const std::string& name) { return (SoundsFolder() / name).string(); }, limits);
            PlayClick(1, player);
            PlayClick(1, player);
            EXPECT_LT(Clock::now() - started, milliseconds(200)) << "a click waited";
            const auto before = Clock::now();
            PlayStartupSound(1, player);
            EXPECT_LT(Clock::now() - before, bound) << "the play to the end waited too long";
        }
        EXPECT_LT(Clock::now() - started, bound + limits.shutdown + milliseconds(200));
        // The file is there: no server is no reason to beep.
        EXPECT_EQ(beeps, 0);
    }

    ScratchFolder scratch_;
    int listener_ = -1;
};

TEST_F(NoSoundServerTest, NoServerAtAll) {
    setenv("PULSE_SERVER", ("unix:" + (scratch_.path() / "nothing-here").string()).c_str(), 1);
    CheckNothingHangs(SoundWaitLimits{}, milliseconds(500));
}

TEST_F(NoSoundServerTest, ServerThatNeverAnswers) {
    setenv("PULSE_SERVER", SilentServer().c_str(), 1);
    SoundWaitLimits limits;
    limits.connect = milliseconds(300);
    limits.shutdown = milliseconds(200);
    CheckNothingHangs(limits, limits.connect + milliseconds(300));
}

}  // namespace
}  // namespace qw
