// A clock for mazes that can be made again: its readings are a counter mixed by a fixed
// function of a seed, not the time of day. The builder reseeds its generator from the clock
// before every direction draw, so the same seed gives the same readings in the same order, and
// with them the same maze, on every machine and every run.
#pragma once

#include <cstdint>

#include "engine/random.h"

namespace qw {

class SeededClock final : public Clock {
  public:
    explicit SeededClock(std::uint64_t seed) : seed_(seed) {}

    // Reading k (k = 1, 2, ...) of the seed: the counter and the seed through a 64-bit
    // finaliser, so that neighbouring seeds and neighbouring readings look unrelated.
    std::uint64_t Reading() override { return Mix(seed_, ++count_); }
    // Build times are still measured in real time; they play no part in the maze.
    std::int32_t SecondsOfDay() override { return time_.SecondsOfDay(); }

    static constexpr std::uint64_t Mix(std::uint64_t seed, std::uint64_t count) {
        std::uint64_t z = seed + count * 0x9E37'79B9'7F4A'7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBULL;
        return z ^ (z >> 31);
    }

  private:
    std::uint64_t seed_;
    std::uint64_t count_ = 0;
    SystemClock time_;
};

}  // namespace qw
