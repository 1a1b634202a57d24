#include "engine/maze_build.h"

#include <string>

namespace qw {

namespace {

// floor for the non-negative values of the draws below, where it equals truncation.
i16 Floor16(double x) {
    assert(x >= 0);
    return static_cast<i16>(x);
}

}  // namespace

void MazeBuilder::RestoreCarvedGrid() {
    // A fresh grid has every cell Uncarved; a grid that a build went over has none. Carving
    // over an old maze would open one more wall and a second entrance and exit, and leave the
    // search marks of an earlier solution behind, so the old maze is removed first.
    bool carved = false;
    for (int row = 1; row <= s_.gridRows && !carved; ++row)
        for (int column = 1; column <= s_.gridColumns; ++column)
            if (s_.grid.Get(Uncarved, row, column) == 0) {
                carved = true;
                break;
            }
    if (carved) s_.grid.Fill(1);
}

void MazeBuilder::AllocateTrails() {
    // Index 0 is unused so that entry k is trail[k], k = 1..cellCount.
    const std::size_t size = static_cast<std::size_t>(s_.cellCount) + 1;
    A.trail.assign(size, {0, 0});
    B.trail.assign(size, {0, 0});
    A.trailCount = B.trailCount = 0;
    highestTrailCount = 0;
    s_.statusCounter = 0;
}

void MazeBuilder::PlaceWalkers() {
    rng_.Reseed(clock_.Reading());
    const double r1 = rng_.Draw();
    const double r2 = rng_.Draw();
    A.column = Floor16((s_.gridColumns - 4) * r1 + 2);
    A.row = Floor16((s_.gridRows - 2) * r2 + 2);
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

void MazeBuilder::Push(Walker& w) {
    if (w.trailCount <= 0) return;
    const int next = w.trailCount + 1;
    assert(next <= s_.cellCount);
    w.trail[static_cast<std::size_t>(next)] = {w.previousColumn, w.previousRow};
    w.trailCount = static_cast<i16>(next);
    if (w.trailCount > highestTrailCount) highestTrailCount = w.trailCount;
}

bool MazeBuilder::Cycle() {
    WalkerTurn(A);
    WalkerTurn(B);
    Push(A);
    Push(B);
    return A.trailCount != 0 || B.trailCount != 0;
}

void MazeBuilder::WalkerTurn(Walker& w) {
    for (;;) {
        if (w.trailCount != 0) {
            if (CanMove(w)) {
                ChooseDirection(w);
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

bool MazeBuilder::CanMove(const Walker& w) const {
    // Exactly the neighbours inside the grid are tested: two at a corner, three on an edge,
    // four inside.
    const int row = w.row;
    const int column = w.column;
    const int stride = s_.grid.RowStride();
    const i16* cell = s_.grid.Cell(row, column) + (Uncarved - 1);
    if (column != s_.gridColumns && cell[kFlagCount] != 0) return true;
    if (column != 1 && cell[-kFlagCount] != 0) return true;
    if (row != 1 && cell[-stride] != 0) return true;
    if (row != s_.gridRows && cell[stride] != 0) return true;
    return false;
}

inline bool MazeBuilder::DirectionOpen(const Walker& w) const {
    const int stride = s_.grid.RowStride();
    const i16* cell = s_.grid.Cell(w.row, w.column) + (Uncarved - 1);
    switch (w.direction) {
        case Up:
            return w.row != 1 && cell[-stride] != 0;
        case Right:
            return w.column != s_.gridColumns && cell[kFlagCount] != 0;
        case Down:
            return w.row != s_.gridRows && cell[stride] != 0;
        case Left:
            return w.column != 1 && cell[-kFlagCount] != 0;
        default:
            return false;
    }
}

void MazeBuilder::ChooseDirection(Walker& w) {
    do {
        rng_.Reseed(clock_.Reading());
        w.direction = Floor16(4 * rng_.Draw() + 1);
    } while (!DirectionOpen(w));
    CarveStep(w);
}

void MazeBuilder::CarveStep(Walker& w) {
    const auto d = static_cast<Direction>(w.direction);
    MazeGrid& g = s_.grid;
    g.Set(Uncarved, w.row, w.column, 0);
    g.Set(d, w.row, w.column, 0);
    w.previousColumn = w.column;
    w.previousRow = w.row;
    w.row = static_cast<i16>(w.row + RowChange(d));
    w.column = static_cast<i16>(w.column + ColumnChange(d));
    g.Set(Opposite(d), w.row, w.column, 0);
    g.Set(Uncarved, w.row, w.column, 0);

    if (w.isA && d == Up) {
        if (++s_.statusCounter == kUpStepsPerStatusToggle) {
            fx_.SetStatus(fx_.Status() == kStatusThinking ? kStatusBuilding : kStatusThinking);
            fx_.YieldEvents(kPauseForBuildStatus);
            s_.statusCounter = 0;
        }
    }
}

void MazeBuilder::OpenBorder() {
    rng_.Reseed(clock_.Reading());
    s_.entranceRow = Floor16(s_.gridRows * rng_.Draw() + 1);
    rng_.Reseed(clock_.Reading());
    s_.exitRow = Floor16(s_.gridRows * rng_.Draw() + 1);
    s_.grid.Set(LeftWall, s_.entranceRow, 1, 0);
    s_.grid.Set(RightWall, s_.exitRow, s_.gridColumns, 0);
}

void MazeBuilder::ReleaseTrails() {
    A.trail = {};
    B.trail = {};
}

std::int32_t ElapsedSeconds(std::int32_t start, std::int32_t end) {
    constexpr std::int32_t kSecondsPerDay = 24 * 3600;
    return end >= start ? end - start : end + kSecondsPerDay - start;
}

void BuildMaze(ProgramState& s, Effects& fx, Clock& clock, RandomGenerator& rng) {
    MazeBuilder builder(s, fx, clock, rng);
    builder.RestoreCarvedGrid();
    builder.AllocateTrails();

    fx.SetPointer(Pointer::Hourglass);
    fx.YieldEvents(kPauseBeforeLongWork);

    const std::int32_t start = clock.SecondsOfDay();

    fx.SetStatus(kStatusBuilding);
    fx.ShowProgress();
    fx.YieldEvents(kPauseForStatus);

    builder.PlaceWalkers();
    while (builder.Cycle()) {
    }

    fx.SetStatus(kStatusFinishing);
    fx.YieldEvents(kPauseBeforeLongWork);

    builder.OpenBorder();
    builder.ReleaseTrails();

    fx.SetPointer(Pointer::Default);
    s.isBuilt = 1;
    s.solutionStale = 1;

    fx.DrawMaze();

    const std::int32_t end = clock.SecondsOfDay();
    fx.SetLabel(InfoLabel::Time,
                " Time to build: " + std::to_string(ElapsedSeconds(start, end)) + " seconds");
}

}  // namespace qw
