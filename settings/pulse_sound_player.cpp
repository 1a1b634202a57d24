#include "settings/pulse_sound_player.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/program_modules.h"
#include "settings/sound_server_module.h"
#include "settings/wave_file.h"

namespace qw {

namespace {

// The sound server's client, loaded at the first sound and kept for the run; null when its
// module is missing or of another build.
const SoundServerFunctions* SoundServer() {
    static const SoundServerFunctions* const functions = ProgramModuleTable<SoundServerFunctions>(
        OpenProgramModule(kSoundServerModuleFile), kSoundServerEntryName, kSoundServerTableVersion);
    return functions;
}

// One sound on the server; without the server's client, nothing is played, as when no server
// can be reached.
void PlayOnServer(const WaveSound& sound, const std::string& streamName,
                  const std::function<void()>& connected,
                  const std::function<bool()>& stillWanted) {
    if (const SoundServerFunctions* server = SoundServer())
        server->playOnServer(sound, streamName, connected, stillWanted);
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
