// The round mazes of the maze core: their rings and neighbours, every carver that carves any
// graph on them, uniform spanning trees from wilson on the smallest circle; and the runs the
// walls of every shape are drawn as.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "maze/carving.h"
#include "maze/other_shapes.h"
#include "maze/route.h"
#include "maze/wall_runs.h"
#include "tests/maze/graph_checks.h"

namespace qw::maze {
namespace {

struct Field {
    const char* name;
    std::shared_ptr<const MazeShape> shape;
    bool round;
    int columns;
    int rows;
};

std::vector<Field> Fields() {
    return {{"circle 2", CircleShape(2), true, 0, 2}, {"circle 7", CircleShape(7), true, 0, 7}};
}

int Neighbours(const MazeShape& s, CellId c) {
    int n = 0;
    for (WallId w : s.CellAt(c).walls) n += s.Across(w, c).has_value();
    return n;
}

TEST(OtherShapes, NeighboursAndWallsAgree) {
    for (const Field& f : Fields()) {
        const MazeShape& s = *f.shape;
        for (int i = 0; i < s.CellCount(); ++i) {
            const auto c = static_cast<CellId>(i);
            for (WallId w : s.CellAt(c).walls) {
                const Wall& wall = s.WallAt(w);
                ASSERT_TRUE(wall.inside == c || wall.beyond == c) << f.name << " cell " << i;
                if (const auto n = s.Across(w, c)) {
                    const auto& theirs = s.CellAt(*n).walls;
                    EXPECT_NE(std::find(theirs.begin(), theirs.end(), w), theirs.end())
                        << f.name << " wall " << Index(w) << " missing from its other cell";
                }
            }
        }
        // Each wall is in the lists of the cells on its sides and no others.
        std::map<int, int> listed;
        for (int i = 0; i < s.CellCount(); ++i)
            for (WallId w : s.CellAt(static_cast<CellId>(i)).walls) ++listed[Index(w)];
        for (int w = 0; w < s.WallCount(); ++w)
            EXPECT_EQ(listed[w], s.WallAt(static_cast<WallId>(w)).beyond ? 2 : 1)
                << f.name << " wall " << w;
    }
}

TEST(OtherShapes, RingsKeepTheirCellsAboutOneUnitAcross) {
    // The disc touches the six cells of ring 1.
    const auto circle = CircleShape(6);
    EXPECT_EQ(Neighbours(*circle, static_cast<CellId>(0)), 6);
    // Ring sizes: the cells stay about one unit across.
    std::vector<int> counts;
    for (int ring = 0; ring <= 6; ++ring) counts.push_back(CircleRingCells(ring));
    EXPECT_EQ(counts, (std::vector<int>{1, 6, 12, 24, 24, 24, 48}));
    int total = 0;
    for (int n : counts) total += n;
    EXPECT_EQ(circle->CellCount(), total);
    for (int ring = 2; ring <= 40; ++ring) {
        const double across = 2 * std::numbers::pi * ring / CircleRingCells(ring);
        EXPECT_GT(across, 0.6) << ring;
        EXPECT_LT(across, 1.6) << ring;
    }
}

// Opens the entrance in outer wall `sector` of the outer ring; the exit is the centre.
void OpenCircle(MazeGraph& g, int sector) {
    g.OpenWays(g.Shape().entranceWalls[static_cast<std::size_t>(sector)], std::nullopt,
               static_cast<CellId>(0));
}

TEST(OtherShapes, EveryGraphCarverMakesAPerfectMazeWithARoute) {
    for (const Field& f : Fields())
        for (Carver carver : {Carver::Backtracker, Carver::Prim, Carver::Kruskal, Carver::Wilson,
                              Carver::HuntAndKill})
            for (std::uint64_t seed : {1u, 2u, 3u}) {
                MazeGraph g(f.shape);
                MazeRandom random(seed);
                Carve(g, carver, random);
                OpenCircle(g, static_cast<int>(random.Below(
                                  static_cast<std::uint32_t>(g.Shape().entranceWalls.size()))));
                const std::string what = std::string(f.name) + " carver " +
                                         std::to_string(static_cast<int>(carver)) + " seed " +
                                         std::to_string(seed);
                ASSERT_EQ(test::SpanningTreeFault(g), "") << what;
                const std::vector<CellId> route = FindRoute(g);
                ASSERT_FALSE(route.empty()) << what;
                EXPECT_EQ(route.front(), g.entrance);
                EXPECT_EQ(route.back(), g.exit);
                EXPECT_EQ(g.exit, static_cast<CellId>(0)) << what;
                EXPECT_FALSE(g.exitWall);
                EXPECT_EQ(g.CellAt(g.entrance).place.row, f.rows) << what << ": not the outer ring";
            }
}

TEST(WallRuns, TouchingWallsOnALineOrACircleAreOneRun) {
    MazeGraph g(CircleShape(2));
    std::vector<WallRun> runs = JoinedWallRuns(g);
    int arcs = 0, lines = 0;
    for (const WallRun& r : runs) {
        if (!r.arc) {
            ++lines;
            continue;
        }
        ++arcs;
        EXPECT_NEAR(r.end - r.start, 2 * std::numbers::pi, 1e-9) << "a closed ring is whole";
    }
    // Rings at radius 1, 2 and 3; the six lines of ring 1 go on through ring 2, whose other six
    // lines stand alone.
    EXPECT_EQ(arcs, 3);
    EXPECT_EQ(lines, 12);

    // An opening in the outer ring leaves one arc from its end round to its start, across the
    // angle where the ring's walls begin.
    OpenCircle(g, 0);
    runs = JoinedWallRuns(g);
    const double gap = 2 * std::numbers::pi / CircleRingCells(2);
    int outer = 0;
    for (const WallRun& r : runs)
        if (r.arc && std::abs(r.radius - 3) < 1e-9) {
            ++outer;
            EXPECT_NEAR(r.end - r.start, 2 * std::numbers::pi - gap, 1e-9);
            EXPECT_NEAR(std::fmod(r.start + 4 * std::numbers::pi, 2 * std::numbers::pi), gap, 1e-9);
        }
    EXPECT_EQ(outer, 1);
}

TEST(WallRuns, ATriangleFieldsLevelLinesAreOneRunEach) {
    // Closed, 6 triangles across and 2 rows: three level lines, and the slanted sides joined
    // where they meet end to end across the rows.
    const MazeGraph g(TriangleShape(6, 2));
    int level = 0;
    double levelLength = 0;
    for (const WallRun& r : JoinedWallRuns(g))
        if (!r.arc && std::abs(r.from.y - r.to.y) < 1e-9) {
            ++level;
            levelLength += std::abs(r.to.x - r.from.x);
        }
    EXPECT_EQ(level, 3);
    EXPECT_NEAR(levelLength, 3 + 3 + 3, 1e-9);
}

// Every spanning tree of the shape's graph, as the sets of walls between cells it opens, found
// by trying every set of cells - 1 such walls.
std::set<std::vector<int>> AllSpanningTrees(const MazeShape& s) {
    std::vector<int> inner;
    for (int w = 0; w < s.WallCount(); ++w)
        if (s.WallAt(static_cast<WallId>(w)).beyond) inner.push_back(w);
    const int need = s.CellCount() - 1;
    std::set<std::vector<int>> trees;
    const int n = static_cast<int>(inner.size());
    for (std::uint32_t mask = 0; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) != need) continue;
        std::vector<int> parent(static_cast<std::size_t>(s.CellCount()));
        for (std::size_t i = 0; i < parent.size(); ++i) parent[i] = static_cast<int>(i);
        const auto find = [&](int x) {
            while (parent[static_cast<std::size_t>(x)] != x)
                x = parent[static_cast<std::size_t>(x)];
            return x;
        };
        bool tree = true;
        std::vector<int> walls;
        for (int k = 0; k < n && tree; ++k) {
            if (!(mask & (1u << k))) continue;
            const Wall& wall = s.WallAt(static_cast<WallId>(inner[static_cast<std::size_t>(k)]));
            const int a = find(static_cast<int>(wall.inside)),
                      b = find(static_cast<int>(*wall.beyond));
            if (a == b) tree = false;
            parent[static_cast<std::size_t>(a)] = b;
            walls.push_back(inner[static_cast<std::size_t>(k)]);
        }
        if (tree) trees.insert(walls);
    }
    return trees;
}

TEST(WilsonOnCircles, EverySpanningTreeOfTheSmallestCircleIsEquallyLikely) {
    struct Case {
        const char* name;
        std::shared_ptr<const MazeShape> shape;
        std::size_t trees;
    };
    // The wheel of the disc and its six neighbours has L(12) - 2 = 320 spanning trees.
    for (const Case& c : {Case{"circle 1", CircleShape(1), 320}}) {
        const std::set<std::vector<int>> all = AllSpanningTrees(*c.shape);
        if (c.trees) {
            ASSERT_EQ(all.size(), c.trees) << c.name;
        }
        constexpr int kPerTree = 60;
        const int samples = kPerTree * static_cast<int>(all.size());
        std::map<std::vector<int>, int> seen;
        for (int seed = 0; seed < samples; ++seed) {
            MazeGraph g(c.shape);
            MazeRandom random(static_cast<std::uint64_t>(seed) + 1000);
            Carve(g, Carver::Wilson, random);
            std::vector<int> open;
            for (int w = 0; w < g.WallCount(); ++w)
                if (g.IsOpen(static_cast<WallId>(w))) open.push_back(w);
            ASSERT_TRUE(all.count(open)) << c.name << " seed " << seed << " made no spanning tree";
            ++seen[open];
        }
        EXPECT_EQ(seen.size(), all.size()) << c.name << ": some trees never made";
        double chi = 0;
        for (const auto& tree : all) {
            const double d = seen[tree] - kPerTree;
            chi += d * d / kPerTree;
        }
        // Five standard deviations above the mean of chi-square with trees - 1 degrees.
        const double dof = static_cast<double>(all.size() - 1);
        EXPECT_LT(chi, dof + 5 * std::sqrt(2 * dof))
            << c.name << " over " << all.size() << " trees";
    }
}

}  // namespace
}  // namespace qw::maze
