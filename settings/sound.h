// The program's sounds: the click of the toolbar and dialog buttons, played in the background,
// and the start-up sound, played to its end. Both go through a SoundPlayer, so that a test can
// watch what is played and a machine without sound still runs.
#pragma once

#include <cstdint>
#include <string>

namespace qw {

// The two sound files, named without a directory; the player finds them.
inline constexpr const char* kClickSoundFile = "click1.wav";
inline constexpr const char* kStartupSoundFile = "applause.wav";

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Starts the sound file in the background and returns at once, whatever the state of the
    // sound system; failures are ignored.
    virtual void PlayInBackground(const std::string& fileName) = 0;
    // Plays the sound file and returns when it has been heard to its end. A file that cannot be
    // found or read sounds the beep instead. Returns after a bounded time even when the sound
    // system does not answer.
    virtual void PlayToEnd(const std::string& fileName) = 0;
};

// The click: "click1.wav" in the background when soundOn is 1; nothing for any other value.
inline void PlayClick(std::int16_t soundOn, SoundPlayer& player) {
    if (soundOn == 1) player.PlayInBackground(kClickSoundFile);
}

// The start-up sound: "applause.wav" to its end when soundOn is 1; nothing for any other value.
inline void PlayStartupSound(std::int16_t soundOn, SoundPlayer& player) {
    if (soundOn == 1) player.PlayToEnd(kStartupSoundFile);
}

}  // namespace qw
