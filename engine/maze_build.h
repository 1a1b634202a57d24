// Construction of a perfect maze by two random walkers that carve the grid depth first, taking
// turns one step at a time, each backtracking along its own trail.
#pragma once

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

// One build on the grid of a ProgramState. BuildMaze runs the whole sequence; the steps are
// public so a test can drive and inspect them.
inline Walker MakeWalker(bool isA) {
    Walker w;
    w.isA = isA;
    return w;
}

class MazeBuilder {
  public:
    MazeBuilder(ProgramState& s, Effects& fx, Clock& clock, RandomGenerator& rng)
        : s_(s), fx_(fx), clock_(clock), rng_(rng) {}

    // Sets every flag of the grid back to 1 when an earlier build carved it, so that each
    // build starts from a whole grid.
    void RestoreCarvedGrid();
    // Allocates both trails at full capacity and resets statusCounter.
    void AllocateTrails();
    // Draws the start cells and joins them; both walkers become active.
    void PlaceWalkers();
    // One cycle of the carving loop; returns false once both walkers have finished.
    bool Cycle();
    // Stores the cell the walker left on its step of this cycle; nothing for a finished one.
    void Push(Walker& w);
    // Draws and opens the entrance and the exit.
    void OpenBorder();
    void ReleaseTrails();

    void WalkerTurn(Walker& w);
    bool CanMove(const Walker& w) const;
    void ChooseDirection(Walker& w);
    bool DirectionOpen(const Walker& w) const;
    void CarveStep(Walker& w);

    Walker A = MakeWalker(true);
    Walker B = MakeWalker(false);
    // The largest trailCount either walker reached in this build.
    i16 highestTrailCount = 0;

  private:
    ProgramState& s_;
    Effects& fx_;
    Clock& clock_;
    RandomGenerator& rng_;
};

// Carves a perfect maze into the initialised grid, opens entrance and exit, draws it through
// fx.DrawMaze() and writes the build time into Label10.
void BuildMaze(ProgramState& s, Effects& fx, Clock& clock, RandomGenerator& rng);

// Seconds from start to end, counted across midnight when the end reads earlier.
std::int32_t ElapsedSeconds(std::int32_t start, std::int32_t end);

}  // namespace qw
