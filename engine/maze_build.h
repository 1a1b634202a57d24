// Construction of a perfect maze by two random walkers that carve the grid depth first, taking
// turns one step at a time, each backtracking along its own trail.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/effects.h"
#include "engine/maze_grid.h"
#include "engine/random.h"

namespace qw {

inline constexpr const char* kStatusBuilding = " Status:  Building Maze...";
inline constexpr const char* kStatusThinking = " Status:  Thinking...";
inline constexpr const char* kStatusFinishing = " Status:  Finishing touches on maze...";
// The build's status text alternates after this many upward steps of walker A.
inline constexpr int kUpStepsPerStatusToggle = 100;

struct Walker {
    i16 column = 0;
    i16 row = 0;
    i16 previousColumn = 0;
    i16 previousRow = 0;
    i16 direction = 0;
    // Entries 1..cellCount of (column, row); entry 1 is the sentinel (0, 0) and never written.
    std::vector<std::pair<i16, i16>> trail;
    i16 trailCount = 0;
    bool isA = false;
};

inline Walker MakeWalker(bool isA) {
    Walker w;
    w.isA = isA;
    return w;
}

// One build on the grid of a ProgramState: the walkers and every step that needs neither the
// clock nor the generator. MazeBuilder adds those that do, for one clock type; BuildMaze runs
// the whole sequence. The steps are public so a test can drive and inspect them.
class BuildSteps {
  public:
    // The grid must be allocated (InitializeGrid) and keep its size for the builder's life.
    BuildSteps(ProgramState& s, Effects& fx)
        : s_(s),
          fx_(fx),
          cells_(s.grid.allocated() ? s.grid.Cell(1, 1) : nullptr),
          rows_(s.grid.rows()),
          columns_(s.grid.columns()),
          stride_(s.grid.RowStride()) {}
    virtual ~BuildSteps() = default;

    // Sets every flag of the grid back to 1 when an earlier build carved it, so that each
    // build starts from a whole grid.
    void RestoreCarvedGrid();
    // Allocates both trails at full capacity and resets statusCounter.
    void AllocateTrails();
    // Stores the cell the walker left on its step of this cycle; nothing for a finished one.
    void Push(Walker& w);
    void ReleaseTrails();

    void CarveStep(Walker& w);

    // The steps that read the clock, in the order the build runs them.
    virtual std::int32_t SecondsOfDay() = 0;
    // Draws the start cells and joins them; both walkers become active.
    virtual void PlaceWalkers() = 0;
    // Runs the carving loop until both walkers have finished.
    virtual void CarveAll() = 0;
    // The whole carving: removes an earlier maze, places the walkers and carves until both
    // have finished, leaving every cell carved and every search mark cleared.
    virtual void Carve() = 0;
    // Draws and opens the entrance and the exit.
    virtual void OpenBorder() = 0;

    Walker A = MakeWalker(true);
    Walker B = MakeWalker(false);
    // The largest trailCount either walker reached in this build.
    i16 highestTrailCount = 0;

  protected:
    // The Uncarved flags around a walker's cell: how far each of its four neighbours is, and a
    // mask that keeps the flag of a neighbour inside the grid and clears that of one outside
    // (which is read at distance 0, the cell itself); Open(direction) says whether the walker
    // may step that way.
    struct Neighbours {
        const i16* uncarved;
        int offset[4];
        i16 inside[4];
        bool Open(int direction) const;
        // Whether the walker can move at all: one of the neighbours inside the grid is still
        // Uncarved. Exactly the neighbours inside the grid are tested: two at a corner, three on
        // an edge, four inside.
        bool AnyOpen() const { return Open(Right) | Open(Left) | Open(Up) | Open(Down); }
    };
    Neighbours NeighboursOf(const Walker& w) const;

    // floor for the non-negative values of the draws, where it equals truncation.
    static i16 Floor16(double x) {
        assert(x >= 0);
        return static_cast<i16>(x);
    }
    // Walker A's hundredth upward step: the other status text, and a pause.
    void ToggleStatus();

    // The grid a build carves on: one byte a cell, bits 0..3 the walls crossed going Up,
    // Right, Down and Left, bit 4 Uncarved, with a border of carved cells around it, so that a
    // walker's neighbours need no test of the grid's edges. A cell is one index.
    class WorkingGrid {
      public:
        static constexpr std::uint8_t kUncarvedBit = 1u << (Uncarved - 1);
        // A whole grid of rows x columns: every wall standing, every cell Uncarved.
        WorkingGrid(int rows, int columns);
        int Index(int row, int column) const { return row * stride_ + column; }
        int stride() const { return stride_; }
        std::uint8_t* cells() { return cells_.data(); }
        // Every flag of every cell of `grid`, which has the same size: the walls and Uncarved
        // from here, Unsearched 1.
        void WriteBack(MazeGrid& grid) const;

      private:
        int rows_;
        int columns_;
        int stride_;
        std::vector<std::uint8_t> cells_;
    };

    // The flags of cell (row, column), with the grid's size held here rather than fetched
    // through the state at every step.
    i16* CellAt(int row, int column) const {
        return cells_ +
               (static_cast<std::ptrdiff_t>(row - 1) * columns_ + (column - 1)) * kFlagCount;
    }

    ProgramState& s_;
    Effects& fx_;
    i16* cells_;
    int rows_;
    int columns_;
    int stride_;
};

// The steps that draw random numbers, with the clock's own type, so that the reading and the
// reseed before every direction draw are inlined into the carving loop.
// How Carve() goes: both ways make the same maze from the same draws, and leave the clock and
// the generator in the same state.
enum class Carving {
    // On a WorkingGrid, with the generator held in locals and each direction taken from the
    // draw's top bits; the maze is written into the design's grid once it is carved.
    WorkingGrid,
    // Walker by walker on the design's grid, through the steps of BuildSteps and Cycle().
    StepByStep,
};

template <BuildClock C>
class MazeBuilder final : public BuildSteps {
  public:
    MazeBuilder(ProgramState& s, Effects& fx, C& clock, RandomGenerator& rng,
                Carving carving = Carving::WorkingGrid)
        : BuildSteps(s, fx), clock_(clock), rng_(rng), carving_(carving) {}

    std::int32_t SecondsOfDay() override { return clock_.SecondsOfDay(); }
    void PlaceWalkers() override;
    void CarveAll() override {
        while (Cycle()) {
        }
    }
    void Carve() override {
        if (carving_ == Carving::WorkingGrid) return CarveOnWorkingGrid();
        RestoreCarvedGrid();
        AllocateTrails();
        PlaceWalkers();
        CarveAll();
    }
    void OpenBorder() override;

    // One cycle of the carving loop; returns false once both walkers have finished.
    bool Cycle() {
        WalkerTurn(A);
        WalkerTurn(B);
        Push(A);
        Push(B);
        return A.trailCount != 0 || B.trailCount != 0;
    }
    void WalkerTurn(Walker& w);

  private:
    void ChooseDirection(Walker& w, const Neighbours& around);
    void Reseed() { rng_.Reseed(clock_.Reading()); }
    // Walker A's start cell, drawn; walker B starts to its right.
    void DrawStartCell(i16& column, i16& row);
    void CarveOnWorkingGrid();

    C& clock_;
    RandomGenerator& rng_;
    Carving carving_;
};

// The build sequence around the carving: pointer, pauses, status texts, drawing, build time.
void RunBuild(ProgramState& s, Effects& fx, BuildSteps& steps);

// Carves a perfect maze into the initialised grid, opens entrance and exit, draws it through
// fx.DrawMaze() and writes the build time into Label10. Pass the clock as its own type where
// it is known (SystemClock, a fixed clock); a Clock& works too, at a virtual call per reading.
template <BuildClock C>
void BuildMaze(ProgramState& s, Effects& fx, C& clock, RandomGenerator& rng) {
    MazeBuilder<C> builder(s, fx, clock, rng);
    RunBuild(s, fx, builder);
}

// Seconds from start to end, counted across midnight when the end reads earlier.
std::int32_t ElapsedSeconds(std::int32_t start, std::int32_t end);

// The steps of the carving loop, inline: they run once or more for each of the cells.

inline void BuildSteps::Push(Walker& w) {
    if (w.trailCount <= 0) return;
    const int next = w.trailCount + 1;
    assert(next <= s_.cellCount);
    w.trail[static_cast<std::size_t>(next)] = {w.previousColumn, w.previousRow};
    w.trailCount = static_cast<i16>(next);
    if (w.trailCount > highestTrailCount) highestTrailCount = w.trailCount;
}

inline BuildSteps::Neighbours BuildSteps::NeighboursOf(const Walker& w) const {
    const int stride = stride_;
    const bool up = w.row != 1;
    const bool right = w.column != columns_;
    const bool down = w.row != rows_;
    const bool left = w.column != 1;
    const auto mask = [](bool inside) { return static_cast<i16>(inside ? -1 : 0); };
    return {CellAt(w.row, w.column) + (Uncarved - 1),
            {up ? -stride : 0, right ? kFlagCount : 0, down ? stride : 0, left ? -kFlagCount : 0},
            {mask(up), mask(right), mask(down), mask(left)}};
}

inline bool BuildSteps::Neighbours::Open(int direction) const {
    // Looked up and combined without branches: the direction is random, and a jump that
    // depends on it would be mispredicted on most draws.
    const auto d = static_cast<unsigned>(direction - Up);
    return d <= Left - Up && (uncarved[offset[d]] & inside[d]) != 0;
}

inline void BuildSteps::CarveStep(Walker& w) {
    // The moves and the distances to the neighbour looked up by direction, not switched on.
    static constexpr int kRowChange[4] = {-1, 0, 1, 0};
    static constexpr int kColumnChange[4] = {0, 1, 0, -1};
    const auto d = static_cast<Direction>(w.direction);
    const int k = d - Up;
    const int offset[4] = {-stride_, kFlagCount, stride_, -kFlagCount};
    i16* here = CellAt(w.row, w.column);
    i16* there = here + offset[k];
    here[Uncarved - 1] = 0;
    here[d - 1] = 0;
    w.previousColumn = w.column;
    w.previousRow = w.row;
    w.row = static_cast<i16>(w.row + kRowChange[k]);
    w.column = static_cast<i16>(w.column + kColumnChange[k]);
    there[Opposite(d) - 1] = 0;
    there[Uncarved - 1] = 0;

    if (w.isA && d == Up && ++s_.statusCounter == kUpStepsPerStatusToggle) ToggleStatus();
}

template <BuildClock C>
void MazeBuilder<C>::DrawStartCell(i16& column, i16& row) {
    Reseed();
    const double r1 = rng_.Draw();
    const double r2 = rng_.Draw();
    column = Floor16((s_.gridColumns - 4) * r1 + 2);
    row = Floor16((s_.gridRows - 2) * r2 + 2);
}

template <BuildClock C>
void MazeBuilder<C>::PlaceWalkers() {
    DrawStartCell(A.column, A.row);
    B.column = static_cast<i16>(A.column + 1);
    B.row = A.row;

    s_.grid.Set(RightWall, A.row, A.column, 0);
    s_.grid.Set(Uncarved, A.row, A.column, 0);
    s_.grid.Set(LeftWall, B.row, B.column, 0);
    s_.grid.Set(Uncarved, B.row, B.column, 0);
    A.trailCount = 1;
    B.trailCount = 1;
    highestTrailCount = 1;
}

template <BuildClock C>
void MazeBuilder<C>::WalkerTurn(Walker& w) {
    for (;;) {
        if (w.trailCount != 0) {
            // Whether it can move and which way, on one look at the neighbours.
            const Neighbours around = NeighboursOf(w);
            if (around.AnyOpen()) {
                ChooseDirection(w, around);
                return;
            }
            const auto& back = w.trail[static_cast<std::size_t>(w.trailCount)];
            w.column = back.first;
            w.row = back.second;
            --w.trailCount;
        }
        if (w.trailCount == 0) return;
    }
}

template <BuildClock C>
void MazeBuilder<C>::ChooseDirection(Walker& w, const Neighbours& around) {
    // Held in locals, so that the generator's stores cannot make the loop fetch them again.
    C& clock = clock_;
    RandomGenerator& rng = rng_;
    i16 direction = 0;
    do {
        rng.Reseed(clock.Reading());
        direction = Floor16(4 * rng.Draw() + 1);
    } while (!around.Open(direction));
    w.direction = direction;
    CarveStep(w);
}

template <BuildClock C>
void MazeBuilder<C>::CarveOnWorkingGrid() {
    // Every flag of the design's grid is written at the end, so an earlier maze needs no
    // clearing first.
    WorkingGrid grid(rows_, columns_);
    std::uint8_t* const cells = grid.cells();
    constexpr std::uint8_t kUncarvedBit = WorkingGrid::kUncarvedBit;
    // The neighbour in each direction Up..Left; a draw of 5 looks at the walker's own cell,
    // which is carved, and is drawn again, as on the design's grid.
    const int step[5] = {-grid.stride(), 1, grid.stride(), -1, 0};
    constexpr int kUpIndex = Up - Up;

    i16 startColumn = 0;
    i16 startRow = 0;
    DrawStartCell(startColumn, startRow);
    // Each walker's trail: entries 2..count are the cells it stepped from; popping entry 1
    // ends its walk. The cells and counts are locals, kept in registers across the loop.
    const auto capacity = static_cast<std::size_t>(s_.cellCount) + 1;
    const auto trailA = std::make_unique_for_overwrite<int[]>(capacity);
    const auto trailB = std::make_unique_for_overwrite<int[]>(capacity);
    int cellA = grid.Index(startRow, startColumn);
    int cellB = cellA + 1;
    int countA = 1;
    int countB = 1;
    cells[cellA] &= static_cast<std::uint8_t>(~((1u << (RightWall - 1)) | kUncarvedBit));
    cells[cellB] &= static_cast<std::uint8_t>(~((1u << (LeftWall - 1)) | kUncarvedBit));

    // The generator in a local, so that its words stay in registers across the loop.
    RandomGenerator rng = rng_;
    C& clock = clock_;
    int upSteps = 0;
    // Inlined into the loop: called, it would take the locals out of registers.
    const auto turn = [&](int& cell, int& count, int* trail, bool isA)
        __attribute__((always_inline)) {
        while (count != 0) {
            const std::uint8_t* here = cells + cell;
            const auto around = here[step[0]] | here[step[1]] | here[step[2]] | here[step[3]];
            if ((around & kUncarvedBit) == 0) {
                cell = trail[count--];
                continue;
            }
            int d = 0;
            do {
                rng.Reseed(clock.Reading());
                d = DirectionFromBits(rng.Next()) - Up;
            } while ((here[step[d]] & kUncarvedBit) == 0);
            const int next = cell + step[d];
            cells[cell] &= static_cast<std::uint8_t>(~(1u << d));
            cells[next] &= static_cast<std::uint8_t>(~((1u << ((d + 2) & 3)) | kUncarvedBit));
            trail[++count] = cell;
            cell = next;
            if (isA && d == kUpIndex && ++upSteps == kUpStepsPerStatusToggle) {
                ToggleStatus();
                upSteps = 0;
            }
            return;
        }
    };
    do {
        turn(cellA, countA, trailA.get(), true);
        turn(cellB, countB, trailB.get(), false);
    } while (countA != 0 || countB != 0);
    rng_ = rng;
    s_.statusCounter = static_cast<i16>(upSteps);
    grid.WriteBack(s_.grid);
}

template <BuildClock C>
void MazeBuilder<C>::OpenBorder() {
    Reseed();
    s_.entranceRow = Floor16(s_.gridRows * rng_.Draw() + 1);
    Reseed();
    s_.exitRow = Floor16(s_.gridRows * rng_.Draw() + 1);
    s_.grid.Set(LeftWall, s_.entranceRow, 1, 0);
    s_.grid.Set(RightWall, s_.exitRow, s_.gridColumns, 0);
}

}  // namespace qw
