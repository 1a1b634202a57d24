#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <optional>

#include "settings/sound_server_module.h"

// The module of the sound server's client: one sound played through libpulse's simple API,
// handed out by the entry at the end.
namespace qw::sound_module {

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

}  // namespace qw::sound_module

extern "C" __attribute__((visibility("default"))) const qw::SoundServerFunctions*
qw_sound_server_functions() {
    static const qw::SoundServerFunctions functions{qw::kSoundServerTableVersion,
                                                    &qw::sound_module::PlayOnServer};
    return &functions;
}
