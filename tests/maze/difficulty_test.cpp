// The levels of difficulty as solvers feel them: mazes of each level solved by a random walk and
// by a wall-follower, whose steps must rise from easy to medium to hard with quartile ranges
// apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "maze/carving.h"
#include "maze/difficulty.h"
#include "maze/rectangle.h"
#include "maze/route.h"

namespace qw::maze {
namespace {

MazeGraph Carved(int side, Carver carver, std::uint64_t seed) {
    MazeGraph g = RectangleGraph(side, side);
    MazeRandom random(seed);
    Carve(g, carver, random);
    const auto rows = static_cast<std::uint32_t>(side);
    const int entranceRow = static_cast<int>(random.Below(rows));
    OpenRectangleBorder(g, entranceRow, static_cast<int>(random.Below(rows)));
    return g;
}

// The open passages of every cell in one array, for walks of many steps.
struct Passages {
    std::vector<int> first;
    std::vector<int> to;
    explicit Passages(const MazeGraph& g) {
        for (int i = 0; i < g.CellCount(); ++i) {
            first.push_back(static_cast<int>(to.size()));
            g.EachPassage(static_cast<CellId>(i),
                          [&](WallId, CellId n) { to.push_back(static_cast<int>(n)); });
        }
        first.push_back(static_cast<int>(to.size()));
    }
};

// Steps of one random walk from the entrance cell to the exit cell.
long RandomWalk(const MazeGraph& g, const Passages& p, MazeRandom& random) {
    long steps = 0;
    const int exit = static_cast<int>(g.exit);
    for (int c = static_cast<int>(g.entrance); c != exit; ++steps) {
        const int from = p.first[static_cast<std::size_t>(c)];
        const auto ways =
            static_cast<std::uint32_t>(p.first[static_cast<std::size_t>(c) + 1] - from);
        c = p.to[static_cast<std::size_t>(from) + random.Below(ways)];
    }
    return steps;
}

struct Quartiles {
    double low, median, high;
};
Quartiles QuartilesOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto at = [&](double p) { return v[static_cast<std::size_t>(p * (v.size() - 1))]; };
    return {at(0.25), at(0.5), at(0.75)};
}

constexpr int kMazesPerLevel = 20;
constexpr int kWalksPerMaze = 30;

struct Case {
    int side;
    Carver carver;
    const char* name;
};

class LevelsFeltBySolvers : public ::testing::TestWithParam<Case> {};

TEST_P(LevelsFeltBySolvers, StepsRiseFromEasyToHardWithQuartilesApart) {
    const Case c = GetParam();
    const LevelBands bands =
        CalibrateBands([&](std::uint64_t seed) { return Carved(c.side, c.carver, seed); });
    std::vector<Quartiles> walk, follow;
    for (Difficulty level : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
        // Candidates from successive seeds, as quirkwall-make takes them.
        std::vector<double> walkSteps, followSteps;
        MazeRandom walker(99);
        for (std::uint64_t seed = 1000; static_cast<int>(walkSteps.size()) < kMazesPerLevel;
             ++seed) {
            const MazeGraph g = Carved(c.side, c.carver, seed);
            if (!InLevel(bands, level, Measure(g, FindRoute(g)))) continue;
            const Passages passages(g);
            double total = 0;
            for (int w = 0; w < kWalksPerMaze; ++w)
                total += static_cast<double>(RandomWalk(g, passages, walker));
            walkSteps.push_back(total / kWalksPerMaze);
            followSteps.push_back(WallFollowerSteps(g));
        }
        walk.push_back(QuartilesOf(walkSteps));
        follow.push_back(QuartilesOf(followSteps));
        std::printf(
            "%s %dx%d %-6s random walk %8.0f [%8.0f %8.0f]  wall-follower %6.0f [%6.0f %6.0f]\n",
            c.name, c.side, c.side, DifficultyName(level), walk.back().median, walk.back().low,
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
                         ::testing::Values(Case{25, Carver::Wilson, "wilson"},
                                           Case{60, Carver::Wilson, "wilson"},
                                           Case{25, Carver::Backtracker, "backtracker"},
                                           Case{25, Carver::Sidewinder, "sidewinder"},
                                           Case{60, Carver::Sidewinder, "sidewinder"}),
                         [](const auto& info) {
                             return std::string(info.param.name) + std::to_string(info.param.side);
                         });

}  // namespace
}  // namespace qw::maze
