#include "engine/maze_build.h"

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
    builder.RestoreCarvedGrid();
    builder.AllocateTrails();

    fx.SetPointer(Pointer::Hourglass);
    fx.YieldEvents(kPauseBeforeLongWork);

    const std::int32_t start = builder.SecondsOfDay();

    fx.SetStatus(kStatusBuilding);
    fx.ShowProgress();
    fx.YieldEvents(kPauseForStatus);

    builder.PlaceWalkers();
    builder.CarveAll();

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
