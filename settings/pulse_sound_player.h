// The sound player of the program: plays wave files on the desktop's sound server (PulseAudio,
// or a server that speaks its protocol). Every play runs on a thread of its own, so a server
// that is missing, slow or stuck never holds up the windows: a click returns at once, and a
// play to the end returns once the sound has been heard or its time limit has passed.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "settings/sound.h"

namespace qw {

// The time limits of the player's waits.
struct SoundWaitLimits {
    // How long a play to the end waits for the server to take the sound.
    std::chrono::milliseconds connect{1500};
    // How long it waits, beyond the sound's own length, for the server to finish it.
    std::chrono::milliseconds finish{1500};
    // How long the player's end waits for a click still under way.
    std::chrono::milliseconds shutdown{500};
};

class PulseSoundPlayer : public SoundPlayer {
  public:
    // Turns a sound's file name into the path to open.
    using Locator = std::function<std::string(const std::string&)>;

    // `beep` sounds in place of a sound file that cannot be played to its end; `locate` finds
    // the files (by default the name is opened as it stands).
    explicit PulseSoundPlayer(std::function<void()> beep = {}, Locator locate = {},
                              SoundWaitLimits limits = {});
    ~PulseSoundPlayer() override;
    PulseSoundPlayer(const PulseSoundPlayer&) = delete;
    PulseSoundPlayer& operator=(const PulseSoundPlayer&) = delete;

    // Hands the sound to the background thread and returns. While a sound is playing, the
    // latest request waits for it and replaces any earlier one still waiting.
    void PlayInBackground(const std::string& fileName) override;
    // Reads the file here (a missing or broken file: the beep at once), then plays it and
    // returns when the server reports it played out.
    void PlayToEnd(const std::string& fileName) override;

  private:
    struct Background;
    std::string Locate(const std::string& fileName) const;

    std::function<void()> beep_;
    Locator locate_;
    SoundWaitLimits limits_;
    std::shared_ptr<Background> background_;
};

}  // namespace qw
