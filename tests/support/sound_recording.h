// Recording what a private PulseAudio server plays: the fixture's server and null sink, the
// sink's monitor recorded by parec, and the search for a sound in the recording.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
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

namespace qw::test {

// The server and sink the fixture started (tests/settings/pulse_fixture.sh), read from the
// folder named by QW_PULSE_STATE; empty when the fixture did not run.
struct PulseServer {
    std::string server;  // for PULSE_SERVER
    std::string sink;

    static PulseServer FromFixture() {
        PulseServer p;
        const char* state = std::getenv("QW_PULSE_STATE");
        if (!state) return p;
        auto line = [&](const char* name) {
            std::ifstream in(std::filesystem::path(state) / name);
            std::string text;
            std::getline(in, text);
            return text;
        };
        p.server = line("server");
        p.sink = line("sink");
        return p;
    }
};

// A sample this far from zero is sound; the silence stream and the sink give exact zeros.
inline constexpr int kHeard = 64;
// Frames a second of the recordings (mono: one sample a frame).
inline constexpr std::size_t kRecordedRate = 44100;
// Recorded samples may differ from the file's by a rounding step of the server's mixing.
inline constexpr int kSampleTolerance = 2;
inline std::vector<std::int16_t> Samples16(const WaveSound& sound) {
    std::vector<std::int16_t> out(sound.samples.size() / 2);
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] =
            static_cast<std::int16_t>(static_cast<unsigned char>(sound.samples[2 * k]) |
                                      static_cast<unsigned char>(sound.samples[2 * k + 1]) << 8);
    return out;
}

// The samples of a 16-bit mono sound file at 44100 frames a second, as the recordings hold them.
inline std::vector<std::int16_t> SoundSamples(const std::filesystem::path& file) {
    const std::optional<WaveSound> sound = ReadWaveFile(file);
    const std::string name = file.filename().string();
    EXPECT_TRUE(sound) << name;
    if (!sound) return {};
    EXPECT_EQ(sound->encoding, SampleEncoding::Signed16);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->framesPerSecond, 44100);
    return Samples16(*sound);
}

// The first sample that is heard, or npos.
inline std::size_t FirstHeard(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    for (std::size_t k = from; k < s.size(); ++k)
        if (std::abs(s[k]) > kHeard) return k;
    return std::string::npos;
}

// Where `sound` lies in `recording`, and how many of its samples the recording holds as they
// are in the file. The first few milliseconds of a sound can reach the monitor mixed with the
// sink's rewind of what it had already rendered, so they need only be heard; from there on
// every sample must be the file's.
inline constexpr std::size_t kSettling = 1024;
inline constexpr std::size_t kSearchWindow = 2048;

struct Match {
    std::size_t start = std::string::npos;
    bool headHeard = false;
    std::size_t matching = 0;  // of the samples after the settling part
};

inline bool SameSample(std::int16_t a, std::int16_t b) {
    return std::abs(a - b) <= kSampleTolerance;
}

inline Match FindSound(const std::vector<std::int16_t>& recording,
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
inline bool HoldsAll(const Match& m, const std::vector<std::int16_t>& sound) {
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
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(3000);
        while (std::chrono::steady_clock::now() < deadline) {
            std::error_code error;
            if (pid_ && std::filesystem::file_size(file_, error) > 4410 && !error) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
    bool WaitFor(Pred heard, std::chrono::milliseconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (heard(Samples())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return heard(Samples());
    }

    // Waits until the recording holds `span` of sound from its start, or `limit` has passed:
    // for a look at what was heard meanwhile, or not, over a span the recorder really covered.
    bool WaitForSpan(std::chrono::milliseconds span, std::chrono::milliseconds limit) {
        const std::size_t samples = static_cast<std::size_t>(span.count()) * kRecordedRate / 1000;
        return WaitFor([&](const std::vector<std::int16_t>& r) { return r.size() >= samples; },
                       limit);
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

}  // namespace qw::test
