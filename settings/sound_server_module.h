// The sound server's client as a module of its own (platform/program_modules.h): libpulse and the
// libraries it needs are loaded with it, at the first sound, and not at the program's start.
// The module hands out its one function in a table.
#pragma once

#include <functional>
#include <string>

#include "settings/wave_file.h"

namespace qw {

inline constexpr char kSoundServerModuleFile[] = "libquirkwall-sound-server.so";
inline constexpr char kSoundServerEntryName[] = "qw_sound_server_functions";
// Raised whenever the table changes, so that a module of another build is not used.
inline constexpr int kSoundServerTableVersion = 1;

struct SoundServerFunctions {
    int version = kSoundServerTableVersion;
    // Plays one sound through a connection of its own: connect, send, wait until it has played
    // out, disconnect. `connected` is told once the server has taken the stream; `stillWanted`
    // is asked before every piece, and a false answer drops what the server still holds. A
    // server that cannot be reached plays nothing and tells nothing.
    void (*playOnServer)(const WaveSound& sound, const std::string& streamName,
                         const std::function<void()>& connected,
                         const std::function<bool()>& stillWanted);
};

}  // namespace qw
