/*
 * Grades mazes by comparing two solver measures with those of a sample. CalibrateBands makes and
 * measures the sample and keeps four cut values for each measure; InLevel then places one maze's
 * measures among them. The bands only mean something for mazes of the size and kind they were
 * calibrated on.
 */
#include "maze/difficulty.h"

#include <algorithm>
#include <vector>

#include "maze/route.h"

namespace qw::maze {

namespace {

constexpr std::array<double, 4> kParts{kEasyBelow, kMediumFrom, kMediumTo, kHardAbove};

// The index of each cut is rounded down: with 120 sorted values, the parts 0.20, 0.40, 0.60 and
// 0.80 of 119 give indices 23, 47, 71 and 95. There must be at least one value.
std::array<double, 4> Parts(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::array<double, 4> at{};
    for (std::size_t k = 0; k < kParts.size(); ++k)
        at[k] =
            values[static_cast<std::size_t>(kParts[k] * static_cast<double>(values.size() - 1))];
    return at;
}

bool InPart(const std::array<double, 4>& at, Difficulty level, double v) {
    switch (level) {
        case Difficulty::Easy:
            return v < at[0];
        case Difficulty::Medium:
            return v >= at[1] && v <= at[2];
        case Difficulty::Hard:
            return v > at[3];
    }
    return false;
}

}  // namespace

std::optional<Difficulty> DifficultyNamed(std::string_view name) {
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
        if (name == DifficultyName(d)) return d;
    return std::nullopt;
}

const char* DifficultyName(Difficulty level) {
    switch (level) {
        case Difficulty::Easy:
            return "easy";
        case Difficulty::Medium:
            return "medium";
        case Difficulty::Hard:
            return "hard";
    }
    return "";
}

LevelBands CalibrateBands(const std::function<MazeGraph(std::uint64_t)>& make) {
    std::vector<double> wander, follower;
    for (int i = 0; i < kCalibrationMazes; ++i) {
        const MazeGraph g = make(kCalibrationSeed + static_cast<std::uint64_t>(i));
        const std::vector<CellId> route = FindRoute(g);
        wander.push_back(WanderSteps(g, route));
        follower.push_back(WallFollowerSteps(g));
    }
    return {Parts(wander), Parts(follower)};
}

// A maze that is easy by one measure and medium by the other, or in a gap between bands, is in no
// level.
bool InLevel(const LevelBands& bands, Difficulty level, const MazeMeasures& m) {
    return InPart(bands.wander, level, m.wanderSteps) &&
           InPart(bands.follower, level, m.wallFollowerSteps);
}

}  // namespace qw::maze
