// The depth-first route search from the entrance (column 1) to the exit (last column), trying
// up, right, down, left from the head of the path and never entering a cell twice.
#pragma once

#include "engine/effects.h"
#include "engine/maze_grid.h"

namespace qw {

// What the user is told when a search finds no route, by Show Solution and by Print with
// Solution alike.
inline constexpr const char* kNoRouteFound = "No way from the entrance to the exit was found.";

// Searches the built maze and stores the route in s.solution[1..s.pathLength]; sets
// solutionStale = 0. Returns false, with pathLength 0 and solutionStale left as it was, when the
// exit cannot be reached through cells not entered yet.
bool SolveMaze(ProgramState& s, Effects& fx);

// The three steps of the search, on the working fields of the ProgramState.
void TryDirections(ProgramState& s);
void CanStep(ProgramState& s);
void StepForward(ProgramState& s);

}  // namespace qw
