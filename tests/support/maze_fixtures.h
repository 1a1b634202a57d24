// Grids and mazes that tests of several layers start from.
#pragma once

#include <cstdint>

#include "engine/effects.h"
#include "engine/initialize.h"
#include "engine/maze_build.h"
#include "engine/maze_grid.h"
#include "engine/maze_solve.h"
#include "engine/seeded_clock.h"
#include "tests/support/effects_recorder.h"

namespace qw::test {

// An initialised grid of rows x columns, every wall standing.
inline ProgramState InitializedMaze(int rows, int columns) {
    ProgramState s;
    s.mazeHeight = static_cast<i16>(rows);
    s.mazeWidth = static_cast<i16>(columns);
    NullEffects fx;
    InitializeGrid(s, fx);
    return s;
}

// A maze carved by the real builder, replayable from `seed`.
inline ProgramState BuiltMaze(int rows, int columns, std::uint64_t seed = 7) {
    ProgramState s = InitializedMaze(rows, columns);
    NullEffects fx;
    FixedClock clock;
    clock.step = 3;
    RandomGenerator rng(seed);
    BuildMaze(s, fx, clock, rng);
    return s;
}

// The design's maze of columns x rows from `seed` as the seeded clock and a fresh generator make
// it (the window's Build on a replayed clock, and quirkwall-make's default kind), with its route.
inline ProgramState SeededMaze(int columns, int rows, std::uint64_t seed) {
    ProgramState s = InitializedMaze(rows, columns);
    NullEffects fx;
    SeededClock clock(seed);
    RandomGenerator rng;
    BuildMaze(s, fx, clock, rng);
    SolveMaze(s, fx);
    return s;
}

}  // namespace qw::test
