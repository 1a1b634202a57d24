// Maze construction and search against tight reference versions on a compact grid.
#include <benchmark/benchmark.h>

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

void BM_BuildMaze(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ProgramState s = Asked(n);
    NullEffects fx;
    SystemClock clock;
    RandomGenerator rng(1);
    for (auto _ : state) {
        InitializeGrid(s, fx);
        BuildMaze(s, fx, clock, rng);
        benchmark::DoNotOptimize(s.exitRow);
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_BuildMaze)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

// The search benchmarks and their reference search the same maze.
ProgramState SearchFixture(int n) { return test::BuiltMaze(n, n, 2); }

void ResetSearchMarks(ProgramState& s) {
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c) s.grid.Set(Unsearched, r, c, 1);
}

void BM_SolveMaze(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    ProgramState s = SearchFixture(n);
    NullEffects fx;
    for (auto _ : state) {
        state.PauseTiming();
        ResetSearchMarks(s);
        state.ResumeTiming();
        benchmark::DoNotOptimize(SolveMaze(s, fx));
    }
    state.SetItemsProcessed(state.iterations() * n * n);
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
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& cell : g.cells) cell &= 0x0F;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReferenceSolve(g, s.entranceRow, s.exitRow));
    }
    state.SetItemsProcessed(state.iterations() * n * n);
}
BENCHMARK(BM_ReferenceSolve)->Arg(6)->Arg(60)->Arg(180)->Unit(benchmark::kMicrosecond);

}  // namespace
