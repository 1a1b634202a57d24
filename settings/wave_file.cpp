/*
 * Turns the bytes of a RIFF WAVE file into a WaveSound and builds such bytes from 16-bit samples.
 * Reading goes from ReadWaveFile, which loads the whole file under a size limit, to ParseWave,
 * which walks the chunks: the format chunk must come before the data chunk, since it sets the
 * frame size by which the data is cut. The samples are copied without conversion. EncodeWave16
 * goes the other way and writes one fixed layout, a plain PCM format chunk followed by the data.
 */
#include "settings/wave_file.h"

#include <QString>
#include <algorithm>

#include "settings/whole_file.h"

namespace qw {

namespace {

// The largest sound file read: the sounds that ship are 4 and 259 KiB; this is about 47 seconds
// of CD sound, longer than any click or opening sound.
constexpr std::size_t kLargestWaveFile = 8u * 1024 * 1024;

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatALaw = 6;
constexpr std::uint16_t kFormatMuLaw = 7;
// Not an encoding itself: ParseWave replaces this tag by the one in the sub-format before
// EncodingOf sees it.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Enough channels for any speaker layout; more is taken as a damaged header.
constexpr int kMostChannels = 32;
constexpr int kFastestRate = 768000;

// The caller makes sure that four bytes are there. Each goes through unsigned char first, because
// a plain char may be signed and 0x80 or above would then spread ones over the higher bytes.
std::uint32_t Read32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t Read16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

void Put32(std::string& out, std::uint32_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

// The encoding of a format tag and sample width, or nullopt.
std::optional<SampleEncoding> EncodingOf(std::uint16_t tag, int bits) {
    if (tag == kFormatPcm) {
        switch (bits) {
            case 8:
                return SampleEncoding::Unsigned8;
            case 16:
                return SampleEncoding::Signed16;
            case 24:
                return SampleEncoding::Signed24;
            case 32:
                return SampleEncoding::Signed32;
            default:
                return std::nullopt;
        }
    }
    if (tag == kFormatFloat && bits == 32) return SampleEncoding::Float32;
    if (tag == kFormatALaw && bits == 8) return SampleEncoding::ALaw;
    if (tag == kFormatMuLaw && bits == 8) return SampleEncoding::MuLaw;
    return std::nullopt;
}

}  // namespace

std::optional<WaveSound> ParseWave(std::string_view b) {
    constexpr std::size_t kRiffHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    constexpr std::size_t kFormatBody = 16;
    constexpr std::size_t kExtensibleBody = 40;
    if (b.size() < kRiffHeader || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<SampleEncoding> encoding;
    int channels = 0;
    int rate = 0;
    int blockAlign = 0;
    std::size_t at = kRiffHeader;
    // `at` never passes the end of `b`, so the unsigned subtraction cannot wrap: the header check
    // covers the first round, and the test of `next` below covers the later ones.
    while (b.size() - at >= kChunkHeader) {
        const std::string_view id = b.substr(at, 4);
        const std::size_t size = Read32(b, at + 4);
        const std::size_t body = at + kChunkHeader;
        const std::size_t available = b.size() - body;
        if (id == "fmt ") {
            if (size < kFormatBody || available < kFormatBody) return std::nullopt;
            std::uint16_t tag = Read16(b, body);
            channels = Read16(b, body + 2);
            // Capped before the cast, so that a huge rate stays positive and is refused by the
            // kFastestRate test.
            rate = static_cast<int>(std::min<std::uint32_t>(Read32(b, body + 4), INT32_MAX));
            blockAlign = Read16(b, body + 12);
            const int bits = Read16(b, body + 14);
            if (tag == kFormatExtensible) {
                if (size < kExtensibleBody || available < kExtensibleBody) return std::nullopt;
                // The sub-format's first two bytes are the plain format tag.
                tag = Read16(b, body + 24);
            }
            encoding = EncodingOf(tag, bits);
            // A frame must be exactly its samples: 24 bits in 2 channels needs 2 * 3 = 6 bytes.
            // Passing this also makes blockAlign at least 1, which the remainder taken in the data
            // branch relies on.
            if (!encoding || channels < 1 || channels > kMostChannels || rate < 1 ||
                rate > kFastestRate || blockAlign != channels * (bits / 8)) {
                return std::nullopt;
            }
        } else if (id == "data") {
            if (!encoding) return std::nullopt;
            const std::size_t length = std::min(size, available);
            // An incomplete last frame is dropped: with 4-byte frames, 1003 bytes become 1000, or
            // 250 frames.
            const std::size_t whole = length - length % static_cast<std::size_t>(blockAlign);
            if (whole == 0) return std::nullopt;
            WaveSound sound;
            sound.encoding = *encoding;
            sound.channels = channels;
            sound.framesPerSecond = rate;
            sound.bytesPerFrame = blockAlign;
            sound.samples.assign(b.substr(body, whole));
            return sound;
        }
        // Chunks are padded to an even length.
        const std::size_t next = size + (size & 1);
        // A chunk that reaches or passes the end of the file has nothing after it. Otherwise a
        // chunk of 5 bytes moves `at` by 8 + 6 = 14.
        if (next >= available) break;
        at = body + next;
    }
    return std::nullopt;
}

std::optional<WaveSound> ReadWaveFile(const std::string& path) {
    std::string bytes;
    // The reason for a failed read is dropped; the caller sees the same nullopt as for a malformed
    // file.
    if (!ReadSmallRegularFile(QString::fromStdString(path), kLargestWaveFile, bytes))
        return std::nullopt;
    return ParseWave(bytes);
}

std::string EncodeWave16(const std::vector<std::int16_t>& samples, int channels,
                         int framesPerSecond) {
    constexpr int kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    const auto blockAlign = static_cast<std::uint16_t>(channels * kBytesPerSample);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The size counts what follows this field: the 44 header bytes less the first 8, plus the
    // data. Six samples give 12 data bytes, so 48 here and 56 bytes in all.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(framesPerSecond));
    Put32(out, static_cast<std::uint32_t>(framesPerSecond) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 8 * kBytesPerSample);
    out += "data";
    Put32(out, dataBytes);
    // The cast keeps the bit pattern, so -2 becomes 0xFFFE and goes out as FE FF. Two bytes a
    // sample keep the data even, so no padding byte is needed.
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace qw
