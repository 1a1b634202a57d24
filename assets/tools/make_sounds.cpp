// Makes the two sounds of the program as wave files (16-bit mono, 44100 frames a second).
//
// Usage: quirkwall_make_sounds <output directory>
// Writes <dir>/sounds/click1.wav, the click of the buttons (a crisp tick of 50 ms), and
// <dir>/sounds/applause.wav, the start-up sound (a small crowd clapping for 3 s).
//
// Both are synthesised from a fixed seed with nothing but additions, multiplications and
// divisions of doubles (the few sines needed come from a short series), so every build writes
// the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "settings/wave_file.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
// The loudest sample of each sound, as a share of full scale.
constexpr double kClickPeak = 0.7;
constexpr double kApplausePeak = 0.8;

constexpr double kClickSeconds = 0.050;
constexpr double kApplauseSeconds = 3.0;

// splitmix64: a small generator whose output is fixed by its seed.
class Noise {
  public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    // Uniform in [0, 1), from the top 53 bits.
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [-1, 1).
    double Signed() { return 2.0 * Uniform() - 1.0; }

  private:
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
};

// sin(x) for 0 <= x <= pi/2 by its Taylor series: exact to well below one 16-bit step.
double SeriesSine(double x) {
    double term = x;
    double sum = x;
    for (int k = 1; k < 10; ++k) {
        term *= -x * x / ((2.0 * k) * (2.0 * k + 1.0));
        sum += term;
    }
    return sum;
}

// A two-pole band-pass (state-variable form) around `centre` Hz; `damping` 0..2, smaller rings
// longer.
class BandPass {
  public:
    BandPass(double centre, double damping)
        : tune_(2.0 * SeriesSine(kPi * centre / kRate)), damping_(damping) {}
    double Step(double in) {
        low_ += tune_ * band_;
        const double high = in - low_ - damping_ * band_;
        band_ += tune_ * high;
        return band_;
    }

  private:
    double tune_;
    double damping_;
    double low_ = 0;
    double band_ = 0;
};

int Frames(double seconds) { return static_cast<int>(seconds * kRate); }

// Scales to `peak` of full scale and rounds to 16 bits.
std::vector<std::int16_t> Quantise(const std::vector<double>& signal, double peak) {
    double largest = 0;
    for (double v : signal) largest = std::max(largest, std::fabs(v));
    const double scale = largest > 0 ? peak * 32767.0 / largest : 0;
    std::vector<std::int16_t> out;
    out.reserve(signal.size());
    for (double v : signal) out.push_back(static_cast<std::int16_t>(std::lround(v * scale)));
    return out;
}

std::vector<std::int16_t> Click() {
    std::vector<double> signal(static_cast<std::size_t>(Frames(kClickSeconds)));
    Noise noise(0xC11C4);
    // A sharp edge of noise rings a bright and a lower body tone that die away within the sound.
    BandPass bright(3200.0, 0.06);
    BandPass body(1100.0, 0.12);
    double edge = 1.0;
    const double edgeFall = 1.0 - 1.0 / (0.0008 * kRate);  // the edge: under a millisecond
    double ring = 1.0;
    const double ringFall = 1.0 - 1.0 / (0.006 * kRate);
    for (double& v : signal) {
        const double burst = noise.Signed() * edge;
        v = (bright.Step(burst) + 0.6 * body.Step(burst)) * ring + 0.5 * burst;
        edge *= edgeFall;
        ring *= ringFall;
    }
    return Quantise(signal, kClickPeak);
}

// One clap added into `signal` at frame `start`: a burst of noise through a hand's resonance.
void AddClap(std::vector<double>& signal, int start, double loudness, Noise& noise) {
    BandPass hands(900.0 + 1600.0 * noise.Uniform(), 0.5 + 0.6 * noise.Uniform());
    const double fall = 1.0 - 1.0 / ((0.003 + 0.006 * noise.Uniform()) * kRate);
    const int length = Frames(0.060);
    double level = loudness;
    for (int k = 0; k < length && start + k < static_cast<int>(signal.size()); ++k) {
        // Two milliseconds of onset keep the clap from snapping like the click.
        const double onset = k < Frames(0.002) ? static_cast<double>(k) / Frames(0.002) : 1.0;
        signal[static_cast<std::size_t>(start + k)] += hands.Step(noise.Signed()) * level * onset;
        level *= fall;
    }
}

std::vector<std::int16_t> Applause() {
    const int frames = Frames(kApplauseSeconds);
    std::vector<double> signal(static_cast<std::size_t>(frames));
    Noise noise(0xA991A05E);
    // The crowd: claps at random times, most in the middle, a few last ones at the very end so
    // the sound is heard to its last frame.
    constexpr double kRise = 0.25;
    constexpr double kFadeFrom = 1.9;
    constexpr double kClapsPerSecond = 70.0;
    const double step = 1.0 / kClapsPerSecond;
    for (double t = 0; t < kApplauseSeconds - 0.05; t += step * (0.3 + 1.4 * noise.Uniform())) {
        double crowd = 1.0;
        if (t < kRise) crowd = 0.2 + 0.8 * t / kRise;
        if (t > kFadeFrom) crowd = 1.0 - 0.65 * (t - kFadeFrom) / (kApplauseSeconds - kFadeFrom);
        AddClap(signal, Frames(t), crowd * (0.4 + 0.6 * noise.Uniform()), noise);
    }
    for (double t : {2.86, 2.93}) AddClap(signal, Frames(t), 0.5, noise);
    // The room: a soft wash of noise under the claps, following the crowd.
    BandPass room(1500.0, 1.2);
    for (int k = 0; k < frames; ++k) {
        const double t = static_cast<double>(k) / kRate;
        const double crowd = t < kRise ? t / kRise : (t > kFadeFrom ? 0.5 : 1.0);
        signal[static_cast<std::size_t>(k)] += 0.05 * crowd * room.Step(noise.Signed());
    }
    // The last few milliseconds close to silence, without a crack at the end.
    const int tail = Frames(0.004);
    for (int k = 0; k < tail; ++k)
        signal[static_cast<std::size_t>(frames - tail + k)] *= static_cast<double>(tail - k) / tail;
    return Quantise(signal, kApplausePeak);
}

bool Write(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
    const std::string bytes = qw::EncodeWave16(samples, 1, kRate);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "sounds";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "cannot make %s\n", folder.c_str());
        return 1;
    }
    if (!Write(folder / "click1.wav", Click())) return 1;
    if (!Write(folder / "applause.wav", Applause())) return 1;
    return 0;
}
