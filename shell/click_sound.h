// The click of the toolbar and dialog buttons. The player behind it is a seam: the program
// plays nothing until a real player is plugged in.
#pragma once

#include <string>

#include "engine/maze_grid.h"

namespace qw {

inline constexpr const char* kClickSoundFile = "click1.wav";

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Starts the sound file in the background and returns at once; failures are ignored.
    virtual void PlayInBackground(const std::string& fileName) = 0;
};

class SilentPlayer : public SoundPlayer {
  public:
    void PlayInBackground(const std::string&) override {}
};

// Plays the click when soundOn is 1; does nothing for any other value.
inline void PlayClick(i16 soundOn, SoundPlayer& player) {
    if (soundOn == 1) player.PlayInBackground(kClickSoundFile);
}

}  // namespace qw
