// The clock and the random generator of maze construction. Both are passed in, so a caller can
// fix them and replay a build cell for cell.
#pragma once

#include <concepts>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#else
#include <chrono>
#endif

namespace qw {

// What maze construction asks of a clock. The build reads it before every direction it draws,
// tens of thousands of times for a large maze, so BuildMaze takes the clock's own type and the
// readings are inlined into its loop:
// - Reading(): a cheap value that moves with time (any 64 bits; only its changes matter). It is
//   mixed into the generator at each reseed. A clock that must give the same maze every time
//   (a test, a reproducible build) returns a fixed sequence, for instance a counter passed
//   through a fixed mixing function.
// - SecondsOfDay(): hour * 3600 + minute * 60 + second of one reading of the local time of day,
//   for the build time; read twice per build.
// A class derived from Clock satisfies it; so does any class with these two members.
template <class C>
concept BuildClock = requires(C& clock) {
    { clock.Reading() } -> std::same_as<std::uint64_t>;
    { clock.SecondsOfDay() } -> std::same_as<std::int32_t>;
};

// A clock chosen at run time (the program picks the system clock, a test a fixed one). Building
// through Clock& costs a virtual call per reading; pass the concrete type where it is known.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::uint64_t Reading() = 0;
    virtual std::int32_t SecondsOfDay() = 0;
};

// The machine's clocks: the cycle counter (or a monotonic clock) for reseeds, local time for
// build times.
class SystemClock final : public Clock {
  public:
    std::uint64_t Reading() override {
#if defined(__x86_64__) || defined(__i386__)
        return __rdtsc();
#else
        return static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
#endif
    }
    std::int32_t SecondsOfDay() override;
};

static_assert(BuildClock<Clock> && BuildClock<SystemClock>);

// Uniform draws in [0, 1) from xoshiro256+. Reseed mixes a clock reading into one word of the
// state and keeps the rest, so that draws made within one clock reading still differ. Inline:
// the build reseeds and draws once per direction it tries.
class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint64_t seed = 0x5157'4d41'5a45'2024ULL);

    void Reseed(std::uint64_t clockReading) {
        // Only the first word takes the reading; the other three carry the earlier state on.
        s_[0] ^= clockReading * 0x9E37'79B9'7F4A'7C15ULL;
        if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
    }

    double Draw() { return DrawFromBits(Next()); }

    // The 64 bits behind the next draw: Draw() is DrawFromBits(Next()).
    std::uint64_t Next() {
        const std::uint64_t result = s_[0] + s_[3];
        const std::uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 45);
        return result;
    }

    // The top 53 bits, scaled into [0, 1).
    static double DrawFromBits(std::uint64_t bits) {
        return static_cast<double>(bits >> 11) * 0x1.0p-53;
    }

    // Generators that will give the same draws from here on.
    friend bool operator==(const RandomGenerator&, const RandomGenerator&) = default;

  private:
    static constexpr std::uint64_t Rotl(std::uint64_t x, int k) {
        return (x << k) | (x >> (64 - k));
    }

    std::uint64_t s_[4];
};

// floor(4 * Draw() + 1), a direction 1..4, from the draw's bits without the double: the top two
// bits, except for the largest draw, where 4r + 1 = 5 - 2^-51 rounds to 5.0 and gives 5.
inline int DirectionFromBits(std::uint64_t bits) {
    constexpr std::uint64_t kLargestDraw = (std::uint64_t{1} << 53) - 1;
    return static_cast<int>(bits >> 62) + 1 + static_cast<int>((bits >> 11) == kLargestDraw);
}

}  // namespace qw
