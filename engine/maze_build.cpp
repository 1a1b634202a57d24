#include "engine/maze_build.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace qw {

void BuildSteps::RestoreCarvedGrid() {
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

BuildSteps::WorkingGrid::WorkingGrid(int rows, int columns)
    : rows_(rows),
      columns_(columns),
      stride_(columns + 2),
      cells_(static_cast<std::size_t>(rows + 2) * stride_, 0) {
    constexpr std::uint8_t kWhole = 0x0F | kUncarvedBit;
    for (int row = 1; row <= rows; ++row)
        std::fill_n(cells_.begin() + Index(row, 1), columns, kWhole);
}

void BuildSteps::WorkingGrid::WriteBack(MazeGrid& grid) const {
    assert(grid.rows() == rows_ && grid.columns() == columns_);
    // The six flags of each of the 32 byte values, looked up rather than taken apart bit by bit.
    static constexpr auto kFlags = [] {
        std::array<std::array<i16, kFlagCount>, 32> flags{};
        for (int value = 0; value < 32; ++value) {
            for (int flag = TopWall; flag <= Uncarved; ++flag)
                flags[value][flag - 1] = static_cast<i16>((value >> (flag - 1)) & 1);
            flags[value][Unsearched - 1] = 1;
        }
        return flags;
    }();
    for (int row = 1; row <= rows_; ++row) {
        const std::uint8_t* from = cells_.data() + Index(row, 1);
        i16* to = grid.Cell(row, 1);
        for (int column = 0; column < columns_; ++column, to += kFlagCount)
            std::memcpy(to, kFlags[from[column]].data(), sizeof(kFlags[0]));
    }
}

void BuildSteps::AllocateTrails() {
    // Index 0 is unused so that entry k is trail[k], k = 1..cellCount.
    const std::size_t size = static_cast<std::size_t>(s_.cellCount) + 1;
    A.trail.assign(size, {0, 0});
    B.trail.assign(size, {0, 0});
    A.trailCount = B.trailCount = 0;
    highestTrailCount = 0;
    s_.statusCounter = 0;
}

void BuildSteps::ToggleStatus() {
    fx_.SetStatus(fx_.Status() == kStatusThinking ? kStatusBuilding : kStatusThinking);
    fx_.YieldEvents(kPauseForBuildStatus);
    s_.statusCounter = 0;
}

void BuildSteps::ReleaseTrails() {
    A.trail = {};
    B.trail = {};
}

std::int32_t ElapsedSeconds(std::int32_t start, std::int32_t end) {
    constexpr std::int32_t kSecondsPerDay = 24 * 3600;
    return end >= start ? end - start : end + kSecondsPerDay - start;
}

void RunBuild(ProgramState& s, Effects& fx, BuildSteps& builder) {
    fx.SetPointer(Pointer::Hourglass);
    fx.YieldEvents(kPauseBeforeLongWork);

    const std::int32_t start = builder.SecondsOfDay();

    fx.SetStatus(kStatusBuilding);
    fx.ShowProgress();
    fx.YieldEvents(kPauseForStatus);

    builder.Carve();

    fx.SetStatus(kStatusFinishing);
    fx.YieldEvents(kPauseBeforeLongWork);

    builder.OpenBorder();
    builder.ReleaseTrails();

    fx.SetPointer(Pointer::Default);
    s.isBuilt = 1;
    s.solutionStale = 1;

    fx.DrawMaze();

    const std::int32_t end = builder.SecondsOfDay();
    fx.SetLabel(InfoLabel::Time,
                " Time to build: " + std::to_string(ElapsedSeconds(start, end)) + " seconds");
}

}  // namespace qw
