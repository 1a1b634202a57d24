// The hexagonal and triangular fields on the maze core: their cells and walls fit together, every
// kind that needs no rows carves them into perfect mazes, and Wilson's draws every one of their
// spanning trees equally often.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "maze/carving.h"
#include "maze/other_shapes.h"
#include "maze/route.h"
#include "tests/maze/graph_checks.h"

namespace qw::maze {
namespace {

// Runs the same checks over a small table of shape factories, so that a shape added to `kShapes`
// gets the geometry and carving tests. The first test checks the cells and walls that the others
// build on. The carving test then asks for a spanning tree and for a route from entrance to exit.
// The last test takes the number of trees from a determinant, independently of any carver, and
// compares Wilson's draws with it by a chi-square sum.
struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<const MazeShape>(int, int)> make;
    // Both the number of walls of a cell and the number of corners of its outline.
    std::size_t sides;
};

const ShapeCase kShapes[] = {{"hexagon", HexagonShape, 6}, {"triangle", TriangleShape, 3}};

bool Near(Point a, Point b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

// Whether the wall from `a` to `b` is a side of `cell`, between two corners one after the other.
bool SideOf(const Cell& cell, Point a, Point b) {
    const std::size_t n = cell.outline.size();
    for (std::size_t k = 0; k < n; ++k) {
        // The modulo closes the outline: with 6 corners, k = 5 pairs corner 5 with corner 0.
        const Point p = cell.outline[k], q = cell.outline[(k + 1) % n];
        // Both directions count, as a wall has one `from` and `to` while the cells on its two
        // sides may list those corners in opposite order.
        if ((Near(p, a) && Near(q, b)) || (Near(p, b) && Near(q, a))) return true;
    }
    return false;
}

TEST(Shapes, CellsAndWallsFitTogether) {
    for (const ShapeCase& s : kShapes)
        for (const auto& [columns, rows] : {std::pair{1, 1}, {2, 3}, {7, 5}, {20, 20}}) {
            const auto shape = s.make(columns, rows);
            const std::string what =
                std::string(s.name) + " " + std::to_string(columns) + "x" + std::to_string(rows);
            ASSERT_EQ(shape->CellCount(), columns * rows) << what;
            EXPECT_EQ(shape->columns, 0) << what << ": no rows for the row-by-row kinds";
            int most = 0;
            for (int i = 0; i < shape->CellCount(); ++i) {
                const Cell& cell = shape->CellAt(static_cast<CellId>(i));
                // These two assertions must come before the loop below, which indexes both lists
                // up to `sides`.
                ASSERT_EQ(cell.walls.size(), s.sides) << what;
                ASSERT_EQ(cell.outline.size(), s.sides) << what;
                int neighbours = 0;
                for (std::size_t k = 0; k < s.sides; ++k) {
                    const Wall& wall = shape->WallAt(cell.walls[k]);
                    // Wall k runs along side k of the cell, and of the cell beyond it.
                    EXPECT_TRUE(Near(wall.shape.from, cell.outline[k]) ||
                                Near(wall.shape.to, cell.outline[k]))
                        << what << " cell " << i << " wall " << k;
                    EXPECT_TRUE(SideOf(cell, wall.shape.from, wall.shape.to)) << what;
                    // A border wall has nothing across it, so it is checked against this cell
                    // alone and adds no neighbour.
                    if (const auto beyond = shape->Across(cell.walls[k], static_cast<CellId>(i))) {
                        ++neighbours;
                        EXPECT_TRUE(SideOf(shape->CellAt(*beyond), wall.shape.from, wall.shape.to))
                            << what << " cell " << i << " wall " << k;
                    }
                }
                most = std::max(most, neighbours);
            }
            // Smaller fields may have no cell with a neighbour on every side: in 1x1 the only cell
            // has none.
            if (columns >= 7) {
                EXPECT_EQ(most, static_cast<int>(s.sides)) << what;
            }
            ASSERT_EQ(shape->entranceWalls.size(), static_cast<std::size_t>(rows));
            ASSERT_EQ(shape->exitWalls.size(), static_cast<std::size_t>(rows));
            for (WallId w : shape->entranceWalls) EXPECT_FALSE(shape->WallAt(w).beyond) << what;
            for (WallId w : shape->exitWalls) EXPECT_FALSE(shape->WallAt(w).beyond) << what;
        }
}

constexpr Carver kAnyGraphCarvers[] = {Carver::Backtracker, Carver::Prim, Carver::Kruskal,
                                       Carver::Wilson, Carver::HuntAndKill};

using test::CarvedOn;

TEST(Shapes, EveryKindThatNeedsNoRowsCarvesThemIntoPerfectMazes) {
    for (const ShapeCase& s : kShapes)
        for (Carver carver : kAnyGraphCarvers)
            for (const auto& [columns, rows] : {std::pair{1, 1}, {2, 5}, {13, 8}, {40, 40}})
                for (std::uint64_t seed : {1ull, 2ull, 3ull}) {
                    const MazeGraph g = CarvedOn(s.make(columns, rows), carver, seed);
                    ASSERT_EQ(test::SpanningTreeFault(g), "")
                        << s.name << " " << columns << "x" << rows << " seed " << seed;
                    const std::vector<CellId> route = FindRoute(g);
                    // Stops here on an empty route, since `front` and `back` need at least one
                    // cell.
                    ASSERT_FALSE(route.empty());
                    EXPECT_EQ(route.front(), g.entrance);
                    EXPECT_EQ(route.back(), g.exit);
                }
}

// The number of spanning trees of a shape's cells, by the matrix-tree theorem: the determinant of
// its Laplacian less one row and column.
double SpanningTrees(const MazeShape& shape) {
    // The last cell is the one left out. A single cell gives n = 0 and the empty determinant 1,
    // its one tree.
    const int n = shape.CellCount() - 1;
    std::vector<std::vector<double>> m(static_cast<std::size_t>(n),
                                       std::vector<double>(static_cast<std::size_t>(n), 0));
    for (int i = 0; i < shape.CellCount(); ++i)
        for (WallId w : shape.CellAt(static_cast<CellId>(i)).walls)
            if (const auto j = shape.Across(w, static_cast<CellId>(i))) {
                // A wall to the left-out cell still counts in the diagonal, though it has no
                // column. Three cells all touching each other give rows (2, -1) and (-1, 2), and
                // so 3 trees.
                if (i < n) m[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] += 1;
                if (i < n && static_cast<int>(*j) < n)
                    m[static_cast<std::size_t>(i)][Index(*j)] -= 1;
            }
    double det = 1;
    // Elimination without row swaps: for connected cells the reduced Laplacian is positive
    // definite, so no pivot is zero. In the example above f is -0.5, the second pivot becomes 1.5,
    // and 2 * 1.5 = 3.
    for (int c = 0; c < n; ++c) {
        const auto cc = static_cast<std::size_t>(c);
        for (int r = c + 1; r < n; ++r) {
            const auto rr = static_cast<std::size_t>(r);
            const double f = m[rr][cc] / m[cc][cc];
            for (int k = c; k < n; ++k)
                m[rr][static_cast<std::size_t>(k)] -= f * m[cc][static_cast<std::size_t>(k)];
        }
        det *= m[cc][cc];
    }
    return det;
}

TEST(Shapes, WilsonDrawsEverySpanningTreeOfTheSmallestFieldsEquallyOften) {
    for (const auto& [s, columns, rows] :
         {std::tuple{kShapes[0], 3, 2}, std::tuple{kShapes[1], 5, 3}}) {
        const auto shape = s.make(columns, rows);
        // The elimination works in floating point, so its result is rounded to the whole number it
        // stands for.
        const int trees = static_cast<int>(std::lround(SpanningTrees(*shape)));
        ASSERT_GT(trees, 10) << s.name;
        const int draws = trees * 60;
        std::map<std::vector<char>, int> counts;
        for (int seed = 0; seed < draws; ++seed) {
            MazeGraph g(shape);
            MazeRandom random(static_cast<std::uint64_t>(seed));
            Carve(g, Carver::Wilson, random);
            // The open state of every wall, in wall order, is the key of a tree. No ways are
            // opened here, so keys differ only by what was carved.
            std::vector<char> open;
            for (int i = 0; i < g.WallCount(); ++i)
                open.push_back(g.IsOpen(static_cast<WallId>(i)));
            ++counts[open];
        }
        EXPECT_EQ(static_cast<int>(counts.size()), trees) << s.name;
        const double expected = 60;
        double chi = 0;
        for (const auto& [tree, n] : counts) chi += (n - expected) * (n - expected) / expected;
        // Trees never drawn have no entry in `counts`, and each owes (0 - 60)^2 / 60 = 60. A tree
        // drawn 75 times added 225 / 60 = 3.75 in the loop.
        chi += (trees - static_cast<double>(counts.size())) * expected;
        // The chi-square bound at probability 0.001 by Wilson and Hilferty's approximation.
        const double k = trees - 1, z = 3.09;
        // The draws have a fixed total, which leaves trees - 1 degrees of freedom. With 55 trees,
        // for example, k is 54 and the bound about 92.
        const double bound = k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
        EXPECT_LT(chi, bound) << s.name << " with " << trees << " spanning trees";
    }
}

}  // namespace
}  // namespace qw::maze
