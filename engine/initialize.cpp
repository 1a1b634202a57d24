#include "engine/initialize.h"

#include <string>

namespace qw {

void InitializeGrid(ProgramState& s, Effects& fx) {
    s.grid.Allocate(s.mazeHeight, s.mazeWidth);
    s.gridRows = s.mazeHeight;
    s.gridColumns = s.mazeWidth;
    s.cellCount = static_cast<i16>(s.gridColumns * s.gridRows);
    s.solution.Allocate(s.cellCount);

    fx.SetLabel(InfoLabel::Height, " Height: " + std::to_string(s.gridRows));
    fx.SetLabel(InfoLabel::Width, " Width:  " + std::to_string(s.gridColumns));
    fx.SetLabel(InfoLabel::Time, "");

    s.isBuilt = 0;
    s.isInitialized = 1;

    fx.SetStatus("Status:  Initializing Maze...");
    fx.ShowProgress();
    fx.YieldEvents(kPauseBeforeLastStep);

    // Every flag of every cell to 1. No events are processed while this runs, so the order
    // in which the cells are set cannot be seen; one fill of the whole store is quickest.
    s.grid.Fill(1);

    s.cellWidth = static_cast<i16>(kDrawingSpanTwips / s.gridColumns);
    s.cellHeight = static_cast<i16>(kDrawingSpanTwips / s.gridRows);

    fx.CloseProgress();
}

}  // namespace qw
