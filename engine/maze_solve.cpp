#include "engine/maze_solve.h"

namespace qw {

namespace {

// The working fields of the search held in locals while it runs. The grid's flags and the
// state's fields are both 16-bit, so working on the state directly would make the compiler
// reload every field after each flag write; the loop processes no events, so nobody can see
// the difference until the fields are stored back.
struct Search : SearchFields {
    i16* flags = nullptr;
    int rowStride = 0;
    i16* pathColumn = nullptr;
    i16* pathRow = nullptr;
    int pathCapacity = 0;
    int gridRows = 0;
    int gridColumns = 0;
    i16 pathLength = 0;

    static Search From(ProgramState& s) {
        Search w;
        w.flags = s.grid.Cell(1, 1);
        w.rowStride = s.grid.RowStride();
        w.pathColumn = s.solution.ColumnData();
        w.pathRow = s.solution.RowData();
        w.pathCapacity = s.solution.capacity();
        w.gridRows = s.gridRows;
        w.gridColumns = s.gridColumns;
        static_cast<SearchFields&>(w) = s.search;
        w.pathLength = s.pathLength;
        return w;
    }

    void Store(ProgramState& s) const {
        s.search = *this;
        s.pathLength = pathLength;
    }

    i16* CellAt(int row, int column) const {
        assert(row >= 1 && row <= gridRows && column >= 1 && column <= gridColumns);
        return flags + (row - 1) * rowStride + (column - 1) * kFlagCount;
    }
    static i16& Flag(i16* cell, int flag) { return cell[flag - 1]; }
};

inline void CanStepIn(Search& w) {
    assert(w.pathLength >= 1 && w.pathLength <= w.pathCapacity);
    w.headRow = w.pathRow[w.pathLength];
    w.headColumn = w.pathColumn[w.pathLength];
    const int row = w.headRow;
    const int column = w.headColumn;
    i16* head = w.CellAt(row, column);
    w.stepAllowed = 0;
    // Bound test first, so no flag outside the grid is ever read; then the neighbour's mark,
    // then the head's own wall on that side.
    switch (w.searchDirection) {
        case Up:
            if (row == 1 || Search::Flag(head - w.rowStride, Unsearched) == 0 ||
                Search::Flag(head, TopWall) == 1)
                return;
            break;
        case Right:
            if (column == w.gridColumns || Search::Flag(head + kFlagCount, Unsearched) == 0 ||
                Search::Flag(head, RightWall) == 1)
                return;
            break;
        case Down:
            if (row == w.gridRows || Search::Flag(head + w.rowStride, Unsearched) == 0 ||
                Search::Flag(head, BottomWall) == 1)
                return;
            break;
        case Left:
            if (column == 1 || Search::Flag(head - kFlagCount, Unsearched) == 0 ||
                Search::Flag(head, LeftWall) == 1)
                return;
            break;
        default:
            return;
    }
    w.stepAllowed = 1;
}

inline void StepForwardIn(Search& w) {
    const auto d = static_cast<Direction>(w.searchDirection);
    Search::Flag(w.CellAt(w.headRow, w.headColumn), Unsearched) = 0;
    w.headRow = static_cast<i16>(w.headRow + RowChange(d));
    w.headColumn = static_cast<i16>(w.headColumn + ColumnChange(d));
    assert(w.pathLength >= 1 && w.pathLength <= w.pathCapacity);
    w.pathColumn[w.pathLength] = w.headColumn;
    w.pathRow[w.pathLength] = w.headRow;
    Search::Flag(w.CellAt(w.headRow, w.headColumn), Unsearched) = 0;
}

inline void TryDirectionsIn(Search& w) {
    w.stepAllowed = 0;
    do {
        ++w.searchDirection;
        CanStepIn(w);
    } while (w.stepAllowed != 1 && w.searchDirection != 4);
    if (w.stepAllowed == 1) {
        ++w.pathLength;
        w.stepTaken = 1;
        StepForwardIn(w);
    }
}

template <void (*Step)(Search&)>
void OnState(ProgramState& s) {
    Search w = Search::From(s);
    Step(w);
    w.Store(s);
}

}  // namespace

void CanStep(ProgramState& s) { OnState<CanStepIn>(s); }
void StepForward(ProgramState& s) { OnState<StepForwardIn>(s); }
void TryDirections(ProgramState& s) { OnState<TryDirectionsIn>(s); }

bool SolveMaze(ProgramState& s, Effects& fx) {
    fx.YieldEvents(kPauseBeforeLongWork);

    s.solution.Set(1, 1, s.entranceRow);
    Search w = Search::From(s);
    w.pathLength = 1;
    w.searchDone = 0;
    do {
        w.stepTaken = 0;
        w.searchDirection = 0;
        TryDirectionsIn(w);
        if (w.stepTaken == 0) {
            // Backtracking from the entrance itself would read entry 0: every way on from
            // the entrance is closed or entered already, and there is no route.
            if (w.pathLength == 1) {
                w.pathLength = 0;
                w.Store(s);
                return false;
            }
            --w.pathLength;
            w.headColumn = w.pathColumn[w.pathLength];
            w.headRow = w.pathRow[w.pathLength];
        }
        if (w.headColumn == w.gridColumns && w.headRow == s.exitRow) w.searchDone = 1;
    } while (w.searchDone != 1);
    w.Store(s);

    s.solutionStale = 0;
    return true;
}

}  // namespace qw
