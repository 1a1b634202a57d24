// The levels of difficulty as solvers feel them: mazes of each level solved by a random walk and
// by a wall-follower, whose steps must rise from easy to medium to hard with quartile ranges
// apart, on the rectangle and on every other shape. The full table, at more sizes and with more
// mazes, is made by bench/levels/level_steps.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "maze/carving.h"
#include "maze/difficulty.h"
#include "maze/other_shapes.h"
#include "maze/rectangle.h"
#include "maze/route.h"
#include "maze/solver_runs.h"
#include "tests/maze/graph_checks.h"

namespace qw::maze {
namespace {

// The rectangle's mazes as quirkwall-make makes them: carved, then the entrance row and the
// exit row drawn.
MazeGraph CarvedRectangle(int side, Carver carver, std::uint64_t seed) {
    MazeGraph g = RectangleGraph(side, side);
    MazeRandom random(seed);
    Carve(g, carver, random);
    const auto rows = static_cast<std::uint32_t>(side);
    const int entranceRow = static_cast<int>(random.Below(rows));
    OpenRectangleBorder(g, entranceRow, static_cast<int>(random.Below(rows)));
    return g;
}

using test::CarvedOn;

constexpr int kMazesPerLevel = 20;
constexpr int kWalksPerMaze = 30;

struct Case {
    // The test's name: the kind, the shape and the size.
    std::string name;
    std::function<MazeGraph(std::uint64_t)> make;
};

Case Rectangle(int side, Carver carver, const char* kind) {
    return {kind + std::to_string(side),
            [=](std::uint64_t seed) { return CarvedRectangle(side, carver, seed); }};
}

// The small fields below keep every gap between the quartiles of successive levels at a fifth
// or more of the lower level's upper quartile (the narrowest, the random walk's from medium to
// hard on the hexagons, 6814 against 8134 steps).
Case OtherShape(const char* name, std::shared_ptr<const MazeShape> shape) {
    return {name,
            [shape](std::uint64_t seed) { return CarvedOn(shape, Carver::Backtracker, seed); }};
}

class LevelsFeltBySolvers : public ::testing::TestWithParam<Case> {};

TEST_P(LevelsFeltBySolvers, StepsRiseFromEasyToHardWithQuartilesApart) {
    const Case& c = GetParam();
    const LevelBands bands = CalibrateBands(c.make);
    std::vector<Quartiles> walk, follow;
    for (Difficulty level : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        // Candidates from successive seeds, as quirkwall-make takes them.
        std::vector<double> walkSteps, followSteps;
        MazeRandom walker(99);
        for (std::uint64_t seed = 1000; static_cast<int>(walkSteps.size()) < kMazesPerLevel;
             ++seed) {
            const MazeGraph g = c.make(seed);
            if (!InLevel(bands, level, Measure(g, FindRoute(g)))) continue;
            walkSteps.push_back(MeanRandomWalkSteps(g, kWalksPerMaze, walker));
            followSteps.push_back(WallFollowerSteps(g));
        }
        walk.push_back(QuartilesOf(walkSteps));
        follow.push_back(QuartilesOf(followSteps));
        std::printf("%s %-6s random walk %8.0f [%8.0f %8.0f]  wall-follower %6.0f [%6.0f %6.0f]\n",
                    c.name.c_str(), DifficultyName(level), walk.back().median, walk.back().low,
                    walk.back().high, follow.back().median, follow.back().low, follow.back().high);
    }
    for (std::size_t k = 0; k + 1 < walk.size(); ++k) {
        EXPECT_LT(walk[k].median, walk[k + 1].median) << "random walk, level " << k;
        EXPECT_LT(walk[k].high, walk[k + 1].low) << "random walk quartiles overlap, level " << k;
        EXPECT_LT(follow[k].median, follow[k + 1].median) << "wall-follower, level " << k;
        EXPECT_LT(follow[k].high, follow[k + 1].low)
            << "wall-follower quartiles overlap, level " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelsFeltBySolvers,
                         ::testing::Values(Rectangle(25, Carver::Wilson, "wilson"),
                                           Rectangle(60, Carver::Wilson, "wilson"),
                                           Rectangle(25, Carver::Backtracker, "backtracker"),
                                           Rectangle(25, Carver::Sidewinder, "sidewinder"),
                                           Rectangle(60, Carver::Sidewinder, "sidewinder"),
                                           OtherShape("hex12x12", HexagonShape(12, 12)),
                                           OtherShape("triangle24x12", TriangleShape(24, 12)),
                                           OtherShape("circle8", CircleShape(8))),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qw::maze
