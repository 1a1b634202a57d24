// The sound player against a real sound server: a private PulseAudio server with a null sink
// (started by the test fixture), whose monitor is recorded while the player plays. What the
// recording holds is what a listener would have heard.
#include "settings/pulse_sound_player.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "settings/wave_file.h"

extern char** environ;

namespace qw {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A sample this far from zero is sound; the silence stream and the sink give exact zeros.
constexpr int kHeard = 64;
// Recorded samples may differ from the file's by a rounding step of the server's mixing.
constexpr int kSampleTolerance = 2;
// How late a play to the end may return after its sound has ended.
constexpr milliseconds kLateAtMost{50};

std::string ReadLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::filesystem::path SoundsFolder() { return QW_SOUNDS_DIR; }

std::vector<std::int16_t> Samples16(const WaveSound& sound) {
    std::vector<std::int16_t> out(sound.samples.size() / 2);
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] =
            static_cast<std::int16_t>(static_cast<unsigned char>(sound.samples[2 * k]) |
                                      static_cast<unsigned char>(sound.samples[2 * k + 1]) << 8);
    return out;
}

std::vector<std::int16_t> ShippedSamples(const char* name) {
    const std::optional<WaveSound> sound = ReadWaveFile(SoundsFolder() / name);
    EXPECT_TRUE(sound) << name;
    if (!sound) return {};
    EXPECT_EQ(sound->encoding, SampleEncoding::Signed16);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->framesPerSecond, 44100);
    return Samples16(*sound);
}

// The first sample that is heard, or npos.
std::size_t FirstHeard(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    for (std::size_t k = from; k < s.size(); ++k)
        if (std::abs(s[k]) > kHeard) return k;
    return std::string::npos;
}

// Where `sound` lies in `recording`, and how many of its samples the recording holds as they
// are in the file. The first few milliseconds of a sound can reach the monitor mixed with the
// sink's rewind of what it had already rendered, so they need only be heard; from there on
// every sample must be the file's.
constexpr std::size_t kSettling = 1024;
constexpr std::size_t kSearchWindow = 2048;

struct Match {
    std::size_t start = std::string::npos;
    bool headHeard = false;
    std::size_t matching = 0;  // of the samples after the settling part
};

bool SameSample(std::int16_t a, std::int16_t b) { return std::abs(a - b) <= kSampleTolerance; }

Match FindSound(const std::vector<std::int16_t>& recording,
                const std::vector<std::int16_t>& sound) {
    Match m;
    const std::size_t heard = FirstHeard(recording);
    if (heard == std::string::npos || sound.size() <= kSettling) return m;
    const std::size_t window = std::min(kSearchWindow, sound.size() - kSettling);
    const std::size_t from = heard > kSearchWindow ? heard - kSearchWindow : 0;
    for (std::size_t start = from; start <= heard + kSearchWindow; ++start) {
        if (start + kSettling + window > recording.size()) break;
        bool same = true;
        for (std::size_t k = kSettling; k < kSettling + window && same; ++k)
            same = SameSample(recording[start + k], sound[k]);
        if (!same) continue;
        m.start = start;
        break;
    }
    if (m.start == std::string::npos) return m;
    m.headHeard = FirstHeard(std::vector<std::int16_t>(
                      recording.begin() + static_cast<std::ptrdiff_t>(m.start),
                      recording.begin() + static_cast<std::ptrdiff_t>(m.start + kSettling))) !=
                  std::string::npos;
    for (std::size_t k = kSettling; k < sound.size() && m.start + k < recording.size(); ++k) {
        if (!SameSample(recording[m.start + k], sound[k])) break;
        ++m.matching;
    }
    return m;
}

// True when the recording holds all of `sound`.
bool HoldsAll(const Match& m, const std::vector<std::int16_t>& sound) {
    return m.start != std::string::npos && m.headHeard && m.matching == sound.size() - kSettling;
}

// What the server played, from its null sink's monitor, as 16-bit mono at 44100 frames a
// second, written by parec into a file.
class Recording {
  public:
    Recording(const std::string& server, const std::string& sink, const std::filesystem::path& file)
        : file_(file) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, file.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string device = "--device=" + sink + ".monitor";
        const std::string serverArg = "--server=" + server;
        std::vector<std::string> args = {"parec",        serverArg,          device,
                                         "--raw",        "--format=s16le",   "--rate=44100",
                                         "--channels=1", "--latency-msec=10"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "parec", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Recording() { Stop(); }

    // True once the recording has started to fill.
    bool WaitUntilRunning() {
        const auto deadline = Clock::now() + milliseconds(3000);
        while (Clock::now() < deadline) {
            std::error_code error;
            if (pid_ && std::filesystem::file_size(file_, error) > 4410 && !error) return true;
            std::this_thread::sleep_for(milliseconds(10));
        }
        return false;
    }

    std::vector<std::int16_t> Samples() const {
        std::ifstream in(file_, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        std::vector<std::int16_t> out(bytes.size() / 2);
        for (std::size_t k = 0; k < out.size(); ++k)
            out[k] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                               static_cast<unsigned char>(bytes[2 * k + 1]) << 8);
        return out;
    }

    // Waits until `heard` holds for the recording or `limit` has passed.
    template <typename Pred>
    bool WaitFor(Pred heard, milliseconds limit) {
        const auto deadline = Clock::now() + limit;
        while (Clock::now() < deadline) {
            if (heard(Samples())) return true;
            std::this_thread::sleep_for(milliseconds(20));
        }
        return heard(Samples());
    }

    void Stop() {
        if (!pid_) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
    }

  private:
    std::filesystem::path file_;
    pid_t pid_ = 0;
};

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
        const char* state = std::getenv("QW_PULSE_STATE");
        ASSERT_NE(state, nullptr) << "the sound server fixture did not run";
        server_ = ReadLine(std::filesystem::path(state) / "server");
        sink_ = ReadLine(std::filesystem::path(state) / "sink");
        ASSERT_FALSE(server_.empty()) << "the sound server fixture did not start its server";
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
    std::this_thread::sleep_for(milliseconds(800));
    recording->Stop();
    const std::vector<std::int16_t> r = recording->Samples();
    EXPECT_GT(r.size(), 44100u / 2);
    EXPECT_EQ(FirstHeard(r), std::string::npos) << "something was played";
    EXPECT_EQ(beeps_, 0);
}

TEST_F(PulseSoundTest, StartupSoundReturnsWhenItHasBeenHeardToItsEnd) {
    const std::vector<std::int16_t> applause = ShippedSamples(kStartupSoundFile);
    ASSERT_GT(applause.size(), 44100u * 2);
    const auto length = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(applause.size()) / 44100));
    PulseSoundPlayer player([this] { ++beeps_; }, Shipped());
    auto recording = Record();

    const auto before = Clock::now();
    PlayStartupSound(1, player);
    const auto took = Clock::now() - before;
    std::this_thread::sleep_for(milliseconds(300));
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
    std::this_thread::sleep_for(milliseconds(500));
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
    std::this_thread::sleep_for(milliseconds(500));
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
