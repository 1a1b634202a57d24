// Levels of difficulty, by where a maze's solver measures (MazeMeasures::wanderSteps and
// wallFollowerSteps) fall among those of many mazes of the same size and kind.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "maze/maze_graph.h"
#include "maze/measures.h"

namespace qw::maze {

enum class Difficulty { Easy, Medium, Hard };

std::optional<Difficulty> DifficultyNamed(std::string_view name);
const char* DifficultyName(Difficulty level);

// The parts of the sample each level takes, by both measures at once: easy below the first
// fifth, medium in the middle fifth, hard above the last fifth. The gaps between the levels keep
// their solvers' steps apart.
inline constexpr double kEasyBelow = 0.20;
inline constexpr double kMediumFrom = 0.40;
inline constexpr double kMediumTo = 0.60;
inline constexpr double kHardAbove = 0.80;
// The sample the bands are read from: this many mazes, from seeds kCalibrationSeed on.
inline constexpr int kCalibrationMazes = 120;
inline constexpr std::uint64_t kCalibrationSeed = 1;

// The measures at the four parts above, for one size and kind.
struct LevelBands {
    std::array<double, 4> wander{};
    std::array<double, 4> follower{};
};

// The bands of the mazes `make` gives for seeds kCalibrationSeed and on.
LevelBands CalibrateBands(const std::function<MazeGraph(std::uint64_t)>& make);

bool InLevel(const LevelBands& bands, Difficulty level, const MazeMeasures& m);

}  // namespace qw::maze
