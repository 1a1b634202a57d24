// The clock and the random generator of maze construction. Both are passed in, so a caller can
// fix them and replay a build cell for cell.
#pragma once

#include <cstdint>

namespace qw {

class Clock {
  public:
    virtual ~Clock() = default;
    // A cheap reading that moves with time; it is mixed into the generator at each reseed.
    virtual std::uint64_t Reading() = 0;
    // hour * 3600 + minute * 60 + second of one reading of the local time of day.
    virtual std::int32_t SecondsOfDay() = 0;
};

// The machine's clocks: a cycle or monotonic counter for reseeds, local time for build times.
class SystemClock : public Clock {
  public:
    std::uint64_t Reading() override;
    std::int32_t SecondsOfDay() override;
};

// Uniform draws in [0, 1). Reseed mixes a clock reading into one word of the state and keeps
// the rest, so that draws made within one clock reading still differ.
class RandomGenerator {
  public:
    explicit RandomGenerator(std::uint64_t seed = 0x5157'4d41'5a45'2024ULL);

    void Reseed(std::uint64_t clockReading);
    double Draw();

  private:
    std::uint64_t Next();
    std::uint64_t s_[4];
};

}  // namespace qw
