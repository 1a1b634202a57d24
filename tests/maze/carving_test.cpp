#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "maze/carving.h"
#include "maze/rectangle.h"
#include "maze/route.h"
#include "tests/maze/graph_checks.h"

namespace qw::maze {
namespace {

using test::SpanningTreeFault;

constexpr Carver kCarvers[] = {Carver::Backtracker, Carver::Prim,        Carver::Kruskal,
                               Carver::Wilson,      Carver::HuntAndKill, Carver::Eller,
                               Carver::Sidewinder};
constexpr Carver kAnyGraphCarvers[] = {Carver::Backtracker, Carver::Prim, Carver::Kruskal,
                                       Carver::Wilson, Carver::HuntAndKill};

std::string NameOf(Carver c) {
    switch (c) {
        case Carver::Backtracker:
            return "backtracker";
        case Carver::Prim:
            return "prim";
        case Carver::Kruskal:
            return "kruskal";
        case Carver::Wilson:
            return "wilson";
        case Carver::HuntAndKill:
            return "hunt-and-kill";
        case Carver::Eller:
            return "eller";
        case Carver::Sidewinder:
            return "sidewinder";
    }
    return "?";
}

MazeGraph Carved(int columns, int rows, Carver carver, std::uint64_t seed) {
    MazeGraph g = RectangleGraph(columns, rows);
    MazeRandom random(seed);
    Carve(g, carver, random);
    OpenRectangleBorder(g, static_cast<int>(random.Below(static_cast<std::uint32_t>(rows))),
                        static_cast<int>(random.Below(static_cast<std::uint32_t>(rows))));
    return g;
}

std::vector<char> OpenWalls(const MazeGraph& g) {
    std::vector<char> open;
    for (int i = 0; i < g.WallCount(); ++i) open.push_back(g.IsOpen(static_cast<WallId>(i)));
    return open;
}

class EveryCarver : public ::testing::TestWithParam<Carver> {};

TEST_P(EveryCarver, CarvesASpanningTreeAtEverySizeAndSeed) {
    struct Size {
        int columns;
        int rows;
    };
    for (const Size size : {Size{1, 1}, Size{2, 1}, Size{1, 7}, Size{6, 6}, Size{13, 7},
                            Size{6, 40}, Size{40, 6}, Size{180, 3}, Size{64, 64}})
        for (std::uint64_t seed : {0ull, 1ull, 2ull, 97ull, 18446744073709551615ull}) {
            const MazeGraph g = Carved(size.columns, size.rows, GetParam(), seed);
            ASSERT_EQ(SpanningTreeFault(g), "")
                << size.columns << "x" << size.rows << " seed " << seed;
            const std::vector<CellId> route = FindRoute(g);
            ASSERT_FALSE(route.empty());
            EXPECT_EQ(route.front(), g.entrance);
            EXPECT_EQ(route.back(), g.exit);
        }
}

TEST_P(EveryCarver, TheSameSeedGivesTheSameMazeAndAnotherSeedAnother) {
    EXPECT_EQ(OpenWalls(Carved(30, 20, GetParam(), 5)), OpenWalls(Carved(30, 20, GetParam(), 5)));
    EXPECT_NE(OpenWalls(Carved(30, 20, GetParam(), 5)), OpenWalls(Carved(30, 20, GetParam(), 6)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryCarver, ::testing::ValuesIn(kCarvers), [](const auto& info) {
    std::string name = NameOf(info.param);
    std::erase(name, '-');
    return name;
});

// A small graph of another shape: a centre cell with six neighbours in a ring, each ring cell
// with the centre, its two ring neighbours and one wall to the outside.
MazeGraph Wheel() {
    auto shape = std::make_shared<MazeShape>();
    MazeShape& g = *shape;
    constexpr int kRing = 6;
    g.AddCell({});
    for (int i = 0; i < kRing; ++i) g.AddCell({});
    const auto cell = [](int i) { return static_cast<CellId>(i); };
    for (int i = 1; i <= kRing; ++i) {
        const WallId spoke = g.AddWall(cell(0), cell(i), {});
        g.CellAt(cell(0)).walls.push_back(spoke);
        g.CellAt(cell(i)).walls.push_back(spoke);
        const WallId rim = g.AddWall(cell(i), cell(i % kRing + 1), {});
        g.CellAt(cell(i)).walls.push_back(rim);
        g.CellAt(cell(i % kRing + 1)).walls.push_back(rim);
        g.CellAt(cell(i)).walls.push_back(g.AddWall(cell(i), std::nullopt, {}));
    }
    MazeGraph maze(shape);
    maze.entrance = cell(1);
    maze.exit = cell(0);
    return maze;
}

TEST(AnyGraph, TheCarversThatNeedNoRowsCarveAShapeWithSixAndThreeNeighbours) {
    for (Carver carver : kAnyGraphCarvers) {
        EXPECT_FALSE(NeedsRows(carver)) << NameOf(carver);
        std::map<std::vector<char>, int> trees;
        for (std::uint64_t seed = 0; seed < 400; ++seed) {
            MazeGraph g = Wheel();
            MazeRandom random(seed);
            Carve(g, carver, random);
            ASSERT_EQ(SpanningTreeFault(g), "") << NameOf(carver) << " seed " << seed;
            ++trees[OpenWalls(g)];
        }
        // The wheel of seven cells has 320 spanning trees; every carver reaches a good many.
        EXPECT_GT(trees.size(), 30u) << NameOf(carver);
    }
    EXPECT_TRUE(NeedsRows(Carver::Eller));
    EXPECT_TRUE(NeedsRows(Carver::Sidewinder));
}

TEST(Sidewinder, TheTopRowIsOneOpenCorridor) {
    const MazeGraph g = Carved(20, 10, Carver::Sidewinder, 3);
    for (int c = 0; c + 1 < 20; ++c) EXPECT_TRUE(g.IsOpen(RectangleWall(g, c, 0, Side::Right)));
}

// The spanning trees of a 3 x 3 grid drawn by `carver` over many seeds, each tree counted by its
// open walls; the chi-square statistic of the counts against all 192 trees equally likely.
struct TreeCount {
    std::size_t trees = 0;
    double chiSquare = 0;
};
TreeCount CountTrees(Carver carver, int draws) {
    std::map<std::vector<char>, int> counts;
    for (int seed = 0; seed < draws; ++seed) {
        MazeGraph g = RectangleGraph(3, 3);
        MazeRandom random(static_cast<std::uint64_t>(seed));
        Carve(g, carver, random);
        ++counts[OpenWalls(g)];
    }
    constexpr int kTreesOf3x3 = 192;
    const double expected = static_cast<double>(draws) / kTreesOf3x3;
    double chi = 0;
    for (const auto& [tree, n] : counts) chi += (n - expected) * (n - expected) / expected;
    chi += (kTreesOf3x3 - static_cast<double>(counts.size())) * expected;  // trees never drawn
    return {counts.size(), chi};
}

// The chi-square statistic with 191 degrees of freedom exceeds this with probability 0.001.
constexpr double kChiSquare191At0001 = 257.2;
constexpr int kDraws = 192 * 60;

TEST(Wilson, DrawsEverySpanningTreeOfA3x3GridEquallyOften) {
    const TreeCount wilson = CountTrees(Carver::Wilson, kDraws);
    EXPECT_EQ(wilson.trees, 192u);
    EXPECT_LT(wilson.chiSquare, kChiSquare191At0001);
}

TEST(Wilson, TheBoundTellsABiasedCarverFromAUniformOne) {
    // The backtracker favours long winding trees: the same count rejects it by far.
    EXPECT_GT(CountTrees(Carver::Backtracker, kDraws).chiSquare, 4 * kChiSquare191At0001);
}

TEST(Random, BelowStaysInRangeAndReachesEveryValue) {
    MazeRandom random(11);
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 7000; ++i) {
        const auto v = random.Below(7);
        ASSERT_LT(v, 7u);
        ++seen[v];
    }
    for (int n : seen) EXPECT_GT(n, 850);
    // The sequence is fixed by the seed on every computer, so a worksheet can be made again
    // anywhere: these are the generator's first draws from seed 0.
    MazeRandom zero(0);
    EXPECT_EQ(zero.Next(), 11091344671253066420ull);
    EXPECT_EQ(zero.Next(), 13793997310169335082ull);
    EXPECT_NE(MazeRandom(0).Next(), MazeRandom(1).Next());
}

}  // namespace
}  // namespace qw::maze
