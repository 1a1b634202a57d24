// The random numbers of the maze kinds: the same sequence from the same seed on every computer
// and with every compiler (the standard library's distributions are not specified exactly).
// xoshiro256** seeded through splitmix64.
#pragma once

#include <cstdint>

namespace qw::maze {

class MazeRandom {
  public:
    explicit MazeRandom(std::uint64_t seed);

    std::uint64_t Next();
    // A whole number from 0 to n - 1, every one equally likely; n > 0.
    std::uint32_t Below(std::uint32_t n);
    // True with probability one half.
    bool Coin() { return (Next() >> 63) != 0; }

  private:
    std::uint64_t state_[4];
};

}  // namespace qw::maze
