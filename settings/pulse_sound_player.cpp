#include "settings/pulse_sound_player.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "settings/wave_file.h"

namespace qw {

namespace {

constexpr char kApplicationName[] = "Quirkwall";
// The sound goes to the server in pieces of this length, so a play that is no longer wanted
// stops within one piece.
constexpr int kPiecesPerSecond = 10;

std::optional<pa_sample_format_t> ServerFormat(SampleEncoding e) {
    switch (e) {
        case SampleEncoding::Unsigned8:
            return PA_SAMPLE_U8;
        case SampleEncoding::Signed16:
            return PA_SAMPLE_S16LE;
        case SampleEncoding::Signed24:
            return PA_SAMPLE_S24LE;
        case SampleEncoding::Signed32:
            return PA_SAMPLE_S32LE;
        case SampleEncoding::Float32:
            return PA_SAMPLE_FLOAT32LE;
        case SampleEncoding::ALaw:
            return PA_SAMPLE_ALAW;
        case SampleEncoding::MuLaw:
            return PA_SAMPLE_ULAW;
    }
    return std::nullopt;
}

// Plays one sound through a connection of its own: connect, send, wait until it has played
// out, disconnect. `connected` is told once the server has taken the stream; `stillWanted` is
// asked before every piece, and a false answer drops what the server still holds.
void PlayOnServer(const WaveSound& sound, const std::string& streamName,
                  const std::function<void()>& connected,
                  const std::function<bool()>& stillWanted) {
    const std::optional<pa_sample_format_t> format = ServerFormat(sound.encoding);
    if (!format) return;
    pa_sample_spec streamFormat{};
    streamFormat.format = *format;
    streamFormat.rate = static_cast<std::uint32_t>(sound.framesPerSecond);
    streamFormat.channels = static_cast<std::uint8_t>(sound.channels);
    if (!pa_sample_spec_valid(&streamFormat)) return;

    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, kApplicationName, PA_STREAM_PLAYBACK, nullptr,
                                      streamName.c_str(), &streamFormat, nullptr, nullptr, &error);
    if (!stream) return;
    connected();

    const std::size_t piece =
        std::max<std::size_t>(1, sound.framesPerSecond / kPiecesPerSecond) * sound.bytesPerFrame;
    const std::string& bytes = sound.samples;
    bool complete = true;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        if (!stillWanted()) {
            pa_simple_flush(stream, &error);
            complete = false;
            break;
        }
        const std::size_t n = std::min(piece, bytes.size() - at);
        if (pa_simple_write(stream, bytes.data() + at, n, &error) < 0) {
            complete = false;
            break;
        }
    }
    // Drained: the server has played everything it was given.
    if (complete) pa_simple_drain(stream, &error);
    pa_simple_free(stream);
}

}  // namespace

// The thread of the background sounds and what it shares with the player. The thread holds
// its own reference, so a player that gives up waiting for it can leave it behind safely.
struct PulseSoundPlayer::Background {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> request;  // the path of the next sound
    bool stopping = false;
    bool finished = false;
    std::thread thread;

    static void Run(const std::shared_ptr<Background>& self) {
        for (;;) {
            std::string path;
            {
                std::unique_lock lock(self->mutex);
                self->changed.wait(lock, [&] { return self->request || self->stopping; });
                if (self->stopping) break;
                path = std::move(*self->request);
                self->request.reset();
            }
            const std::optional<WaveSound> sound = ReadWaveFile(path);
            if (!sound) continue;
            PlayOnServer(
                *sound, path, [] {},
                [&] {
                    std::lock_guard lock(self->mutex);
                    return !self->stopping;
                });
        }
        std::lock_guard lock(self->mutex);
        self->finished = true;
        self->changed.notify_all();
    }
};

PulseSoundPlayer::PulseSoundPlayer(std::function<void()> beep, Locator locate,
                                   SoundWaitLimits limits)
    : beep_(std::move(beep)), locate_(std::move(locate)), limits_(limits) {}

PulseSoundPlayer::~PulseSoundPlayer() {
    if (!background_) return;
    std::unique_lock lock(background_->mutex);
    background_->stopping = true;
    background_->changed.notify_all();
    const bool done = background_->changed.wait_for(lock, limits_.shutdown,
                                                    [&] { return background_->finished; });
    lock.unlock();
    // A thread stuck in a server that does not answer is left to end by itself.
    if (done)
        background_->thread.join();
    else
        background_->thread.detach();
}

std::string PulseSoundPlayer::Locate(const std::string& fileName) const {
    return locate_ ? locate_(fileName) : fileName;
}

void PulseSoundPlayer::PlayInBackground(const std::string& fileName) {
    const std::string path = Locate(fileName);
    if (!background_) {
        background_ = std::make_shared<Background>();
        background_->thread = std::thread(&Background::Run, background_);
    }
    std::lock_guard lock(background_->mutex);
    background_->request = path;
    background_->changed.notify_all();
}

void PulseSoundPlayer::PlayToEnd(const std::string& fileName) {
    std::optional<WaveSound> sound = ReadWaveFile(Locate(fileName));
    if (!sound) {
        if (beep_) beep_();
        return;
    }

    enum class Stage { Connecting, Playing, Done };
    struct Shared {
        std::mutex mutex;
        std::condition_variable changed;
        Stage stage = Stage::Connecting;
        bool abandoned = false;
    };
    auto shared = std::make_shared<Shared>();
    const auto length = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::duration<double>(sound->seconds()));

    std::thread player([shared, sound = std::move(*sound), name = fileName] {
        auto advance = [&](Stage stage) {
            std::lock_guard lock(shared->mutex);
            shared->stage = stage;
            shared->changed.notify_all();
        };
        PlayOnServer(
            sound, name, [&] { advance(Stage::Playing); },
            [&] {
                std::lock_guard lock(shared->mutex);
                return !shared->abandoned;
            });
        advance(Stage::Done);
    });

    std::unique_lock lock(shared->mutex);
    const bool done = shared->changed.wait_for(lock, limits_.connect, [&] {
        return shared->stage != Stage::Connecting;
    }) && shared->changed.wait_for(lock, length + limits_.finish, [&] {
        return shared->stage == Stage::Done;
    });
    if (!done) shared->abandoned = true;
    lock.unlock();
    // A server that does not answer keeps its thread; it stops before sending anything more.
    if (done)
        player.join();
    else
        player.detach();
}

}  // namespace qw
