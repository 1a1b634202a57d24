// Wave files (RIFF WAVE): reading the sound files the program plays, and writing the ones it
// ships with. No sound system here: the samples are handed on as they stand in the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qw {

// How the samples of a wave file are stored; all multi-byte encodings little-endian.
enum class SampleEncoding {
    Unsigned8,
    Signed16,
    Signed24,
    Signed32,
    Float32,
    ALaw,
    MuLaw,
};

struct WaveSound {
    SampleEncoding encoding = SampleEncoding::Signed16;
    int channels = 0;
    int framesPerSecond = 0;
    int bytesPerFrame = 0;
    // Whole frames only, interleaved, exactly as stored in the file.
    std::string samples;

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(bytesPerFrame); }
    double seconds() const { return static_cast<double>(frames()) / framesPerSecond; }
};

// The sound in the bytes of a wave file, or nullopt when they are not one the program can play:
// no RIFF WAVE header, no format or data chunk, an encoding other than those above, a frame
// size that does not fit the encoding, or no whole frame. A data chunk that claims more bytes
// than the file holds is cut to what is there.
std::optional<WaveSound> ParseWave(std::string_view bytes);

// Reads and parses the wave file at `path`; nullopt when it is missing, is not a regular file,
// cannot be read, is larger than any sound the program plays, or is not a wave file. Never
// waits for a writer (a named pipe in its place is refused).
std::optional<WaveSound> ReadWaveFile(const std::string& path);

// The bytes of a wave file holding 16-bit samples, interleaved when there is more than one
// channel.
std::string EncodeWave16(const std::vector<std::int16_t>& samples, int channels,
                         int framesPerSecond);

}  // namespace qw
