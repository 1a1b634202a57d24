// Maze construction and search against tight reference versions on a compact grid.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/effects.h"
#include "engine/initialize.h"
#include "engine/maze_build.h"
#include "engine/maze_grid.h"
#include "engine/maze_solve.h"
#include "engine/random.h"
#include "tests/support/maze_fixtures.h"

namespace {

using namespace qw;

ProgramState Asked(int n) {
    ProgramState s;
    s.mazeHeight = static_cast<i16>(n);
    s.mazeWidth = static_cast<i16>(n);
    return s;
}

template <class C>
void BuildWith(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ProgramState s = Asked(n);
    NullEffects fx;
    C clock;
    RandomGenerator rng(1);
    for (auto _ : state) {
        InitializeGrid(s, fx);
        BuildMaze(s, fx, clock, rng);
        benchmark::DoNotOptimize(s.exitRow);
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}

void BM_BuildMaze(benchmark::State& state) { BuildWith<SystemClock>(state); }
BENCHMARK(BM_BuildMaze)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

// The search benchmarks and their reference search the same maze.
ProgramState SearchFixture(int n) { return test::BuiltMaze(n, n, 2); }

void ResetSearchMarks(ProgramState& s) {
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c) s.grid.Set(Unsearched, r, c, 1);
}

// Reference for the build: the design's two-walker build as tight as it goes. Both walkers take
// turns, each backtracking along its own trail allocated for the build; the clock is read and
// the generator reseeded before every direction draw, and directions are drawn until an open
// one comes up; the start cells, the entrance and the exit are drawn as the design says; walker
// A's upward steps are counted. The same clock and generator as BM_BuildMaze, as concrete types.
// One byte per cell (bits 0..3 the walls up, right, down, left; bit 4 uncarved) on a grid with a
// border of carved cells, so that no neighbour test needs a bounds check; a walker's cell is one
// index, and the sentinel is the border's corner.
struct FaithfulGrid {
    int n = 0;
    std::vector<std::uint8_t> cells;
    int entranceRow = 0;
    int exitRow = 0;
};

constexpr std::uint8_t kUncarvedBit = 16;
constexpr std::uint8_t kAllWalls = 0x0F;

struct FaithfulWalker {
    int cell = 0;
    int previous = 0;
    int count = 0;
    std::vector<int> trail;
};

// The direction is floor(4 * Draw()) taken from the draw's bits, as the build takes it; its one
// draw of 4 looks at the walker's own cell (step 0), which is carved, and is drawn again.
template <bool kIsA, class C>
void FaithfulTurn(FaithfulWalker& w, std::uint8_t* cells, const int (&step)[5], int& upSteps,
                  C& clock, RandomGenerator& rng) {
    while (w.count != 0) {
        const std::uint8_t* c = cells + w.cell;
        if ((c[step[0]] | c[step[1]] | c[step[2]] | c[step[3]]) & kUncarvedBit) {
            int d = 0;
            do {
                rng.Reseed(clock.Reading());
                d = DirectionFromBits(rng.Next()) - 1;
            } while (!(cells[w.cell + step[d]] & kUncarvedBit));
            const int next = w.cell + step[d];
            cells[w.cell] &= static_cast<std::uint8_t>(~(1u << d));
            cells[next] &= static_cast<std::uint8_t>(~((1u << ((d + 2) & 3)) | kUncarvedBit));
            w.previous = w.cell;
            w.cell = next;
            if (kIsA && d == 0 && ++upSteps == 100) upSteps = 0;
            return;
        }
        w.cell = w.trail[static_cast<std::size_t>(w.count--)];
    }
}

template <class C>
void FaithfulBuild(FaithfulGrid& g, C& clock, RandomGenerator& generator) {
    // The generator in a local, so that its words stay in registers across the loop.
    RandomGenerator rng = generator;
    const int n = g.n;
    const int stride = n + 2;
    g.cells.assign(static_cast<std::size_t>(stride) * stride, 0);
    for (int r = 1; r <= n; ++r)
        std::fill_n(g.cells.begin() + r * stride + 1, n, kAllWalls | kUncarvedBit);
    std::uint8_t* cells = g.cells.data();
    const int step[5] = {-stride, 1, stride, -1, 0};

    FaithfulWalker a, b;
    a.trail.assign(static_cast<std::size_t>(n) * n + 1, 0);
    b.trail.assign(static_cast<std::size_t>(n) * n + 1, 0);
    rng.Reseed(clock.Reading());
    const double r1 = rng.Draw();
    const double r2 = rng.Draw();
    a.cell = static_cast<int>((n - 2) * r2 + 2) * stride + static_cast<int>((n - 4) * r1 + 2);
    b.cell = a.cell + 1;
    cells[a.cell] &= static_cast<std::uint8_t>(~(2u | kUncarvedBit));
    cells[b.cell] &= static_cast<std::uint8_t>(~(8u | kUncarvedBit));
    a.count = b.count = 1;

    int upSteps = 0;
    do {
        FaithfulTurn<true>(a, cells, step, upSteps, clock, rng);
        FaithfulTurn<false>(b, cells, step, upSteps, clock, rng);
        if (a.count > 0) a.trail[static_cast<std::size_t>(++a.count)] = a.previous;
        if (b.count > 0) b.trail[static_cast<std::size_t>(++b.count)] = b.previous;
    } while (a.count != 0 || b.count != 0);

    rng.Reseed(clock.Reading());
    g.entranceRow = static_cast<int>(n * rng.Draw() + 1);
    rng.Reseed(clock.Reading());
    g.exitRow = static_cast<int>(n * rng.Draw() + 1);
    cells[g.entranceRow * stride + 1] &= static_cast<std::uint8_t>(~8u);
    cells[g.exitRow * stride + n] &= static_cast<std::uint8_t>(~2u);
    generator = rng;
}

// A perfect maze: every cell carved, and one fewer open wall pairs than cells.
bool FaithfulMazeIsPerfect(const FaithfulGrid& g) {
    const int stride = g.n + 2;
    int openPairs = 0;
    for (int r = 1; r <= g.n; ++r)
        for (int c = 1; c <= g.n; ++c) {
            const std::uint8_t cell = g.cells[static_cast<std::size_t>(r * stride + c)];
            if (cell & kUncarvedBit) return false;
            if (c < g.n && !(cell & 2u)) ++openPairs;
            if (r < g.n && !(cell & 4u)) ++openPairs;
        }
    return openPairs == g.n * g.n - 1;
}

template <class C>
void ReferenceFaithfulBuild(benchmark::State& state) {
    FaithfulGrid g;
    g.n = static_cast<int>(state.range(0));
    C clock;
    RandomGenerator rng(1);
    for (auto _ : state) {
        FaithfulBuild(g, clock, rng);
        benchmark::DoNotOptimize(g.exitRow);
    }
    if (!FaithfulMazeIsPerfect(g)) state.SkipWithError("the reference did not make a perfect maze");
    state.SetItemsProcessed(state.iterations() * g.n * g.n);
}

void BM_ReferenceFaithfulBuild(benchmark::State& state) {
    ReferenceFaithfulBuild<SystemClock>(state);
}
BENCHMARK(BM_ReferenceFaithfulBuild)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

// The build and its reference again with a clock whose reading costs next to nothing (a counter,
// as a reproducible build would use): what remains is the carving itself, without the cost of
// reading the machine's clock at every direction drawn, which both pay alike.
struct CountingClock {
    std::uint64_t ticks = 0;
    std::uint64_t Reading() { return ++ticks; }
    std::int32_t SecondsOfDay() { return 0; }
};
static_assert(BuildClock<CountingClock>);

void BM_BuildMazeCountingClock(benchmark::State& state) { BuildWith<CountingClock>(state); }
BENCHMARK(BM_BuildMazeCountingClock)->Arg(180)->Unit(benchmark::kMicrosecond);

void BM_ReferenceFaithfulBuildCountingClock(benchmark::State& state) {
    ReferenceFaithfulBuild<CountingClock>(state);
}
BENCHMARK(BM_ReferenceFaithfulBuildCountingClock)->Arg(180)->Unit(benchmark::kMicrosecond);

// The search changes the marks of the grid it searches, so each timed search needs a grid
// made ready again. The searches run over a pool of ready copies, and the whole pool is made
// ready again once per pass with the timer paused: one pause per pass instead of one per
// search, which at the smallest sizes cost more than the search itself.
constexpr std::size_t kPoolBytes = std::size_t{1} << 18;
constexpr std::size_t kMinPool = 4;

std::size_t PoolSize(int n) {
    const std::size_t gridBytes = static_cast<std::size_t>(n) * n * kFlagCount * sizeof(i16);
    return std::max(kMinPool, kPoolBytes / gridBytes);
}

template <class Item, class Reset, class Search>
void SearchOverPool(benchmark::State& state, std::vector<Item>& pool, Reset reset, Search search) {
    while (state.KeepRunningBatch(static_cast<benchmark::IterationCount>(pool.size()))) {
        for (Item& item : pool) benchmark::DoNotOptimize(search(item));
        state.PauseTiming();
        for (Item& item : pool) reset(item);
        state.ResumeTiming();
    }
}

void BM_SolveMaze(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<ProgramState> pool(PoolSize(n), SearchFixture(n));
    NullEffects fx;
    SearchOverPool(state, pool, ResetSearchMarks,
                   [&](ProgramState& s) { return SolveMaze(s, fx); });
    state.SetItemsProcessed(state.iterations() * n * n);
    state.counters["pool"] = static_cast<double>(pool.size());
}
BENCHMARK(BM_SolveMaze)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

// Reference: one byte per cell, bits 0..3 the walls up/right/down/left, bit 4 visited.
struct CompactGrid {
    int n = 0;
    std::vector<std::uint8_t> cells;
    std::vector<int> stack;
};

constexpr std::uint8_t kVisited = 16;

std::uint32_t XorShift(std::uint32_t& x) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// A plain one-walker randomised depth-first carve.
void ReferenceCarve(CompactGrid& g, std::uint32_t& seed) {
    const int n = g.n;
    g.cells.assign(static_cast<std::size_t>(n) * n, 0x0F);
    g.stack.clear();
    g.stack.reserve(static_cast<std::size_t>(n) * n);
    int cur = 0;
    g.cells[0] |= kVisited;
    g.stack.push_back(0);
    const int step[4] = {-n, 1, n, -1};
    while (!g.stack.empty()) {
        cur = g.stack.back();
        const int r = cur / n, c = cur % n;
        int options[4];
        int count = 0;
        if (r > 0 && !(g.cells[cur - n] & kVisited)) options[count++] = 0;
        if (c < n - 1 && !(g.cells[cur + 1] & kVisited)) options[count++] = 1;
        if (r < n - 1 && !(g.cells[cur + n] & kVisited)) options[count++] = 2;
        if (c > 0 && !(g.cells[cur - 1] & kVisited)) options[count++] = 3;
        if (count == 0) {
            g.stack.pop_back();
            continue;
        }
        const int d = options[XorShift(seed) % static_cast<std::uint32_t>(count)];
        const int next = cur + step[d];
        g.cells[cur] &= static_cast<std::uint8_t>(~(1u << d));
        g.cells[next] &= static_cast<std::uint8_t>(~(1u << ((d + 2) % 4)));
        g.cells[next] |= kVisited;
        g.stack.push_back(next);
    }
}

void BM_ReferenceCarve(benchmark::State& state) {
    CompactGrid g;
    g.n = static_cast<int>(state.range(0));
    std::uint32_t seed = 2463534242u;
    for (auto _ : state) {
        ReferenceCarve(g, seed);
        benchmark::DoNotOptimize(g.cells.data());
    }
    state.SetItemsProcessed(state.iterations() * g.n * g.n);
}
BENCHMARK(BM_ReferenceCarve)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

// A plain depth-first search from the entrance to the exit, directions in a fixed order.
int ReferenceSolve(CompactGrid& g, int entranceRow, int exitRow) {
    const int n = g.n;
    const int goal = (exitRow - 1) * n + (n - 1);
    const int step[4] = {-n, 1, n, -1};
    g.stack.clear();
    g.stack.push_back((entranceRow - 1) * n);
    g.cells[static_cast<std::size_t>(g.stack.back())] |= kVisited;
    while (!g.stack.empty()) {
        const int cur = g.stack.back();
        if (cur == goal) break;
        const std::uint8_t walls = g.cells[static_cast<std::size_t>(cur)];
        int next = -1;
        for (int d = 0; d < 4; ++d) {
            if (walls & (1u << d)) continue;
            const int candidate = cur + step[d];
            if (!(g.cells[static_cast<std::size_t>(candidate)] & kVisited)) {
                next = candidate;
                break;
            }
        }
        if (next < 0) {
            g.stack.pop_back();
            continue;
        }
        g.cells[static_cast<std::size_t>(next)] |= kVisited;
        g.stack.push_back(next);
    }
    return static_cast<int>(g.stack.size());
}

void BM_ReferenceSolve(benchmark::State& state) {
    // The same maze that BuildMaze makes, in compact form; the entrance and exit walls are
    // kept closed so the plain search never steps off the grid.
    const int n = static_cast<int>(state.range(0));
    const ProgramState s = SearchFixture(n);
    CompactGrid g;
    g.n = n;
    g.cells.assign(static_cast<std::size_t>(n) * n, 0);
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) {
            std::uint8_t walls = 0;
            for (int d = 0; d < 4; ++d)
                if (s.grid.Get(d + 1, r, c) == 1 || (d == 1 && c == n) || (d == 3 && c == 1))
                    walls |= static_cast<std::uint8_t>(1u << d);
            g.cells[static_cast<std::size_t>((r - 1) * n + c - 1)] = walls;
        }
    g.stack.reserve(static_cast<std::size_t>(n) * n);
    std::vector<CompactGrid> pool(PoolSize(n), g);
    SearchOverPool(
        state, pool,
        [](CompactGrid& grid) {
            for (auto& cell : grid.cells) cell &= 0x0F;
        },
        [&](CompactGrid& grid) { return ReferenceSolve(grid, s.entranceRow, s.exitRow); });
    state.SetItemsProcessed(state.iterations() * n * n);
    state.counters["pool"] = static_cast<double>(pool.size());
}
BENCHMARK(BM_ReferenceSolve)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

}  // namespace
