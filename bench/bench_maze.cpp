// The maze kinds at the largest size, 180 x 180: each carver of the maze core on its graph,
// against a reference of the same algorithm written for the rectangle alone, with the cells'
// neighbours worked out from their index and the open walls in two flat arrays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "maze/carving.h"
#include "maze/maze_random.h"
#include "maze/rectangle.h"
#include "maze/route.h"

namespace {

constexpr int kSide = 180;
constexpr std::uint64_t kSeed = 2027;

// The graph and the generator are made anew inside the timed loop, because carving opens the walls
// of the graph it is given. So each iteration starts from the same seed and an uncarved graph, and
// its time includes building that graph; BM_RectangleGraph shows how large that share is.
void Carve(benchmark::State& state, qw::maze::Carver carver) {
    for (auto _ : state) {
        qw::maze::MazeGraph g = qw::maze::RectangleGraph(kSide, kSide);
        qw::maze::MazeRandom random(kSeed);
        qw::maze::Carve(g, carver, random);
        benchmark::DoNotOptimize(g.IsOpen(static_cast<qw::maze::WallId>(1)));
    }
    // kIsRate divides the total by the elapsed time. Each iteration counts 180 * 180 = 32400
    // cells.
    state.counters["cells_per_second"] = benchmark::Counter(
        static_cast<double>(kSide) * kSide * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

// The reference grid: cell i = row * side + column; east[i] opens the wall to i + 1, south[i]
// the wall to i + side.
struct Grid {
    int side = kSide;
    // One char to a wall, 0 shut and 1 open. The entries for the east side of the last column and
    // the south side of the last row have no neighbour beyond them and stay 0.
    std::vector<char> east = std::vector<char>(kSide * kSide, 0);
    std::vector<char> south = std::vector<char>(kSide * kSide, 0);
    int Cells() const { return side * side; }
    // The neighbours of i into `out`; their count.
    int Neighbours(int i, int* out) const {
        // Written in the order north, east, south, west, skipping the sides that leave the grid,
        // so `out` needs room for four. With side 180, cell 181 gives 1, 182, 361, 180 and corner
        // cell 0 gives only 1, 180.
        int n = 0;
        const int c = i % side, r = i / side;
        if (r > 0) out[n++] = i - side;
        if (c + 1 < side) out[n++] = i + 1;
        if (r + 1 < side) out[n++] = i + side;
        if (c > 0) out[n++] = i - 1;
        return n;
    }
    // The cells must be neighbours, in either order. The lower index owns the wall: Open(181, 1)
    // swaps to a = 1, b = 181, and as b is not a + 1 it sets south[1].
    void Open(int a, int b) {
        if (a > b) std::swap(a, b);
        (b == a + 1 ? east : south)[static_cast<std::size_t>(a)] = 1;
    }
};

using qw::maze::MazeRandom;

// A depth-first walk with its own stack, which holds the path from the start to the current cell
// and may grow to thousands of cells.
void ReferenceBacktracker(Grid& g, MazeRandom& random) {
    std::vector<char> seen(static_cast<std::size_t>(g.Cells()), 0);
    std::vector<int> stack{static_cast<int>(random.Below(static_cast<std::uint32_t>(g.Cells())))};
    seen[static_cast<std::size_t>(stack.back())] = 1;
    int around[4], free[4];
    while (!stack.empty()) {
        const int here = stack.back();
        int n = 0;
        for (int k = 0, m = g.Neighbours(here, around); k < m; ++k)
            if (!seen[static_cast<std::size_t>(around[k])]) free[n++] = around[k];
        if (n == 0) {
            // Seen cells are never cleared, so a cell without a free neighbour can't gain one
            // later and is dropped for good.
            stack.pop_back();
            continue;
        }
        const int next = free[random.Below(static_cast<std::uint32_t>(n))];
        g.Open(here, next);
        seen[static_cast<std::size_t>(next)] = 1;
        stack.push_back(next);
    }
}

// Grows one tree from a random cell. `edge` holds exactly the cells in state 1, each once, since a
// cell is added only on its change from 0 to 1.
void ReferencePrim(Grid& g, MazeRandom& random) {
    std::vector<char> state(static_cast<std::size_t>(g.Cells()), 0);  // 0 out, 1 edge, 2 in
    std::vector<int> edge;
    int around[4], in[4];
    const auto take = [&](int c) {
        state[static_cast<std::size_t>(c)] = 2;
        for (int k = 0, m = g.Neighbours(c, around); k < m; ++k)
            if (state[static_cast<std::size_t>(around[k])] == 0) {
                state[static_cast<std::size_t>(around[k])] = 1;
                edge.push_back(around[k]);
            }
    };
    take(static_cast<int>(random.Below(static_cast<std::uint32_t>(g.Cells()))));
    while (!edge.empty()) {
        const auto k = random.Below(static_cast<std::uint32_t>(edge.size()));
        const int c = edge[k];
        // Removal in constant time: the last entry fills the gap. The order of `edge` doesn't
        // matter, as the pick is random.
        edge[k] = edge.back();
        edge.pop_back();
        int n = 0;
        for (int j = 0, m = g.Neighbours(c, around); j < m; ++j)
            if (state[static_cast<std::size_t>(around[j])] == 2) in[n++] = around[j];
        // n is at least 1 here: a cell joins the edge only when a neighbour is taken, and taken
        // cells stay taken.
        g.Open(c, in[random.Below(static_cast<std::uint32_t>(n))]);
        take(c);
    }
}

// The root of x's set, halving the path on the way: each visited cell is pointed at its
// grandparent. With the chain 5, 3, 1, 0, Find(5) sets parent[5] to 1, steps to 1 and then reaches
// root 0.
int Find(std::vector<int>& parent, int x) {
    while (parent[static_cast<std::size_t>(x)] != x) {
        int& p = parent[static_cast<std::size_t>(x)];
        p = parent[static_cast<std::size_t>(p)];
        x = p;
    }
    return x;
}

void ReferenceKruskal(Grid& g, MazeRandom& random) {
    // Walls as (cell, 0 east / 1 south), shuffled.
    std::vector<std::pair<int, int>> walls;
    for (int i = 0; i < g.Cells(); ++i) {
        // Each inner wall is listed once, by the later of its two cells, but stored under the
        // earlier one, which is the form that the loop below turns back into a and b.
        if (i / g.side > 0) walls.push_back({i - g.side, 1});
        if (i % g.side > 0) walls.push_back({i - 1, 0});
    }
    for (std::size_t i = walls.size(); i > 1; --i)
        std::swap(walls[i - 1], walls[random.Below(static_cast<std::uint32_t>(i))]);
    std::vector<int> parent(static_cast<std::size_t>(g.Cells()));
    std::iota(parent.begin(), parent.end(), 0);
    int joined = 0;
    for (const auto& [a, south] : walls) {
        const int b = a + (south ? g.side : 1);
        const int ra = Find(parent, a), rb = Find(parent, b);
        if (ra == rb) continue;
        // The smaller root wins, so a set's root is its lowest cell.
        parent[static_cast<std::size_t>(std::max(ra, rb))] = std::min(ra, rb);
        g.Open(a, b);
        // A tree over all cells has Cells() - 1 openings; after that many joins, the remaining
        // walls would all fail the root test.
        if (++joined == g.Cells() - 1) break;
    }
}

void ReferenceWilson(Grid& g, MazeRandom& random) {
    const auto n = static_cast<std::size_t>(g.Cells());
    std::vector<char> inTree(n, 0);
    std::vector<int> next(n, -1);
    // The first walk needs a tree cell to end on.
    inTree[random.Below(static_cast<std::uint32_t>(n))] = 1;
    int around[4];
    for (std::size_t i = 0; i < n; ++i) {
        if (inTree[i]) continue;
        for (auto c = static_cast<int>(i); !inTree[static_cast<std::size_t>(c)];) {
            const int m = g.Neighbours(c, around);
            // Only the latest step out of a cell is kept, which erases loops. If a walk goes 0, 1,
            // 2, 1, 181, next[1] changes from 2 to 181, and the retrace below goes 0, 1, 181 and
            // leaves cell 2 out.
            c = next[static_cast<std::size_t>(c)] =
                around[random.Below(static_cast<std::uint32_t>(m))];
        }
        for (auto c = static_cast<int>(i); !inTree[static_cast<std::size_t>(c)];
             c = next[static_cast<std::size_t>(c)]) {
            inTree[static_cast<std::size_t>(c)] = 1;
            g.Open(c, next[static_cast<std::size_t>(c)]);
        }
    }
}

void ReferenceHuntAndKill(Grid& g, MazeRandom& random) {
    const auto n = static_cast<std::size_t>(g.Cells());
    std::vector<char> seen(n, 0);
    int here = static_cast<int>(random.Below(static_cast<std::uint32_t>(n)));
    seen[static_cast<std::size_t>(here)] = 1;
    std::size_t reached = 1, firstUnseen = 0;
    int around[4], pick[4];
    while (reached < n) {
        int k = 0;
        for (int j = 0, m = g.Neighbours(here, around); j < m; ++j)
            if (!seen[static_cast<std::size_t>(around[j])]) pick[k++] = around[j];
        if (k > 0) {
            const int next = pick[random.Below(static_cast<std::uint32_t>(k))];
            g.Open(here, next);
            here = next;
        } else {
            while (seen[firstUnseen]) ++firstUnseen;
            // Every cell before firstUnseen is seen and stays so, which lets the hunt start there.
            // The grid is connected, so while unseen cells remain, one of them borders a seen cell
            // and the hunt finds it.
            for (std::size_t i = firstUnseen; i < n; ++i) {
                if (seen[i]) continue;
                k = 0;
                for (int j = 0, m = g.Neighbours(static_cast<int>(i), around); j < m; ++j)
                    if (seen[static_cast<std::size_t>(around[j])]) pick[k++] = around[j];
                if (k == 0) continue;
                g.Open(static_cast<int>(i), pick[random.Below(static_cast<std::uint32_t>(k))]);
                here = static_cast<int>(i);
                break;
            }
        }
        // Both branches leave `here` on a newly joined cell, so it is marked and counted once.
        seen[static_cast<std::size_t>(here)] = 1;
        ++reached;
    }
}

// Works row by row, with set[c] as the label of the cells already connected to column c. Only one
// row of labels is kept.
void ReferenceEller(Grid& g, MazeRandom& random) {
    const int side = g.side;
    std::vector<int> set(static_cast<std::size_t>(side));
    std::iota(set.begin(), set.end(), 0);
    int nextSet = side;
    std::vector<std::pair<int, int>> members;
    std::vector<int> below(static_cast<std::size_t>(side));
    for (int r = 0; r < side; ++r) {
        const bool last = r == side - 1;
        for (int c = 0; c + 1 < side; ++c) {
            auto& a = set[static_cast<std::size_t>(c)];
            const int old = set[static_cast<std::size_t>(c + 1)];
            // Cells of one set are never joined, as that would close a loop. The last row joins
            // all differing neighbours without a coin, since no later row can connect them.
            if (a == old || !(last || random.Coin())) continue;
            g.Open(r * side + c, r * side + c + 1);
            for (int& s : set)
                if (s == old) s = a;
        }
        if (last) break;
        members.clear();
        for (int c = 0; c < side; ++c) members.push_back({set[static_cast<std::size_t>(c)], c});
        // Sorting brings equal labels together, so each set is one stretch from i up to j.
        std::sort(members.begin(), members.end());
        std::fill(below.begin(), below.end(), -1);
        for (std::size_t i = 0; i < members.size();) {
            std::size_t j = i;
            bool any = false;
            for (; j < members.size() && members[j].first == members[i].first; ++j)
                if (random.Coin()) {
                    below[static_cast<std::size_t>(members[j].second)] = members[j].first;
                    any = true;
                }
            // A set with no way down would be cut off from the rest of the maze, so one of its
            // cells is chosen.
            if (!any) {
                const auto& m = members[i + random.Below(static_cast<std::uint32_t>(j - i))];
                below[static_cast<std::size_t>(m.second)] = m.first;
            }
            i = j;
        }
        for (int c = 0; c < side; ++c) {
            const int b = below[static_cast<std::size_t>(c)];
            if (b >= 0) g.Open(r * side + c, (r + 1) * side + c);
            // A cell with no opening above starts a set of its own. Labels are never negative, so
            // -1 can mark it.
            set[static_cast<std::size_t>(c)] = b >= 0 ? b : nextSet++;
        }
    }
}

void ReferenceSidewinder(Grid& g, MazeRandom& random) {
    const int side = g.side;
    // The top row has no row above to open into, so it becomes one corridor.
    for (int c = 0; c + 1 < side; ++c) g.Open(c, c + 1);
    for (int r = 1; r < side; ++r) {
        int runStart = 0;
        for (int c = 0; c < side; ++c) {
            if (c + 1 < side && random.Coin()) {
                g.Open(r * side + c, r * side + c + 1);
                continue;
            }
            // A run ends on a failed coin or at the last column, and opens north from one of its
            // cells. With runStart 3 and c 5, Below(3) gives 0 to 2, so `up` is 3 to 5.
            const int up =
                runStart +
                static_cast<int>(random.Below(static_cast<std::uint32_t>(c - runStart + 1)));
            g.Open(r * side + up, (r - 1) * side + up);
            runStart = c + 1;
        }
    }
}

template <void (*Reference)(Grid&, MazeRandom&)>
void BM_Reference(benchmark::State& state) {
    for (auto _ : state) {
        // Allocated inside the timing, as the core's graph is in Carve.
        Grid g;
        MazeRandom random(kSeed);
        Reference(g, random);
        benchmark::DoNotOptimize(g.east.data());
    }
    state.counters["cells_per_second"] = benchmark::Counter(
        static_cast<double>(kSide) * kSide * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
}

// Kind must name both a Carver enumerator and a Reference function. The expansion ends in its own
// semicolon, so the uses below have none.
#define QW_KIND_BENCHMARKS(Kind)                                                           \
    void BM_Carve##Kind(benchmark::State& state) { Carve(state, qw::maze::Carver::Kind); } \
    BENCHMARK(BM_Carve##Kind)->Unit(benchmark::kMillisecond);                              \
    BENCHMARK(BM_Reference<Reference##Kind>)                                               \
        ->Name("BM_Reference" #Kind)                                                       \
        ->Unit(benchmark::kMillisecond);

QW_KIND_BENCHMARKS(Backtracker)
QW_KIND_BENCHMARKS(Prim)
QW_KIND_BENCHMARKS(Kruskal)
QW_KIND_BENCHMARKS(Wilson)
QW_KIND_BENCHMARKS(HuntAndKill)
QW_KIND_BENCHMARKS(Eller)
QW_KIND_BENCHMARKS(Sidewinder)

// The uncarved graph alone, which every carver of the core starts from.
void BM_RectangleGraph(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(qw::maze::RectangleGraph(kSide, kSide));
}
BENCHMARK(BM_RectangleGraph)->Unit(benchmark::kMillisecond);

}  // namespace
