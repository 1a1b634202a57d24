#include "maze_solve.h"

namespace qw {

void CanStep(ProgramState& s) {
    s.headRow = s.solution.Row(s.pathLength);
    s.headColumn = s.solution.Column(s.pathLength);
    const MazeGrid& g = s.grid;
    const int row = s.headRow;
    const int column = s.headColumn;
    s.stepAllowed = 0;
    // Bound test first, so no flag outside the grid is ever read; then the neighbour's mark,
    // then the head's own wall on that side.
    switch (s.searchDirection) {
        case Up:
            if (row == 1 || g.Get(Unsearched, row - 1, column) == 0 ||
                g.Get(TopWall, row, column) == 1)
                return;
            break;
        case Right:
            if (column == s.gridColumns || g.Get(Unsearched, row, column + 1) == 0 ||
                g.Get(RightWall, row, column) == 1)
                return;
            break;
        case Down:
            if (row == s.gridRows || g.Get(Unsearched, row + 1, column) == 0 ||
                g.Get(BottomWall, row, column) == 1)
                return;
            break;
        case Left:
            if (column == 1 || g.Get(Unsearched, row, column - 1) == 0 ||
                g.Get(LeftWall, row, column) == 1)
                return;
            break;
        default:
            return;
    }
    s.stepAllowed = 1;
}

void StepForward(ProgramState& s) {
    const auto d = static_cast<Direction>(s.searchDirection);
    s.grid.Set(Unsearched, s.headRow, s.headColumn, 0);
    s.headRow = static_cast<i16>(s.headRow + RowChange(d));
    s.headColumn = static_cast<i16>(s.headColumn + ColumnChange(d));
    s.solution.Set(s.pathLength, s.headColumn, s.headRow);
    s.grid.Set(Unsearched, s.headRow, s.headColumn, 0);
}

void TryDirections(ProgramState& s) {
    s.stepAllowed = 0;
    do {
        ++s.searchDirection;
        CanStep(s);
    } while (s.stepAllowed != 1 && s.searchDirection != 4);
    if (s.stepAllowed == 1) {
        ++s.pathLength;
        s.stepTaken = 1;
        StepForward(s);
    }
}

bool SolveMaze(ProgramState& s, Effects& fx) {
    fx.YieldEvents(76);

    s.solution.Set(1, 1, s.entranceRow);
    s.pathLength = 1;
    s.searchDone = 0;
    do {
        s.stepTaken = 0;
        s.searchDirection = 0;
        TryDirections(s);
        if (s.stepTaken == 0) {
            // Backtracking from the entrance itself would read entry 0: every way on from
            // the entrance is closed or entered already, and there is no route.
            if (s.pathLength == 1) {
                s.pathLength = 0;
                return false;
            }
            --s.pathLength;
            s.headColumn = s.solution.Column(s.pathLength);
            s.headRow = s.solution.Row(s.pathLength);
        }
        if (s.headColumn == s.gridColumns && s.headRow == s.exitRow) s.searchDone = 1;
    } while (s.searchDone != 1);

    s.solutionStale = 0;
    return true;
}

}  // namespace qw
