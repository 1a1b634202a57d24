// Mazes for the benchmarks, the same in every run.
#pragma once

#include <cstdint>

#include "engine/effects.h"
#include "engine/maze_build.h"
#include "engine/maze_grid.h"
#include "engine/random.h"

namespace qw::bench {

// Ticks once per reading, so that a build from the same seed carves the same maze.
class TickingClock : public Clock {
  public:
    std::uint64_t Reading() override { return ++ticks_; }
    std::int32_t SecondsOfDay() override { return 0; }

  private:
    std::uint64_t ticks_ = 0;
};

// An n x n maze carved by the real builder.
inline ProgramState ReplayableMaze(int n, std::uint64_t seed) {
    ProgramState s;
    s.mazeHeight = static_cast<i16>(n);
    s.mazeWidth = static_cast<i16>(n);
    NullEffects fx;
    TickingClock clock;
    RandomGenerator rng(seed);
    InitializeGrid(s, fx);
    BuildMaze(s, fx, clock, rng);
    return s;
}

}  // namespace qw::bench
