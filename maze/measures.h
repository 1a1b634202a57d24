// What makes a maze hard to solve, measured on its graph and its route.
#pragma once

#include <vector>

#include "maze/maze_graph.h"

namespace qw::maze {

// A change of direction along the route of more than this many degrees is a turn.
inline constexpr double kTurnDegrees = 30;

struct MazeMeasures {
    int cells = 0;
    // Cells on the route, entrance and exit cells included, and their share of all cells.
    int routeLength = 0;
    double routeShare = 0;
    // Cells with a single passage, the entrance and exit cells not counted.
    int deadEnds = 0;
    // Cells of the route, the exit's excepted, with a passage off the route: where a solver
    // must choose.
    int junctions = 0;
    // The side branches leaving the route, and the mean of their depths: the most cells a
    // solver can walk into a branch before meeting its end.
    int branches = 0;
    double meanBranchDepth = 0;
    // Changes of direction between the centres of successive route cells.
    int turns = 0;
    // What two solvers who know nothing of the maze pay: the steps a random walk from the
    // entrance takes to the exit, on average over all walks (worked out exactly on the tree), and
    // the steps of a solver who keeps a hand on the wall at its left.
    double wanderSteps = 0;
    int wallFollowerSteps = 0;
};

// The steps of a solver who goes in at the entrance and keeps its left hand on the wall until
// it reaches the exit cell; the walls of every cell must run round it in the order of its
// outline, either way.
int WallFollowerSteps(const MazeGraph& g);
// The mean steps of a random walk from the entrance cell to the exit cell, each step to a
// neighbour through an open wall, all of them equally likely; `route` is the maze's route and
// the maze must be perfect.
double WanderSteps(const MazeGraph& g, const std::vector<CellId>& route);

// `route` is the maze's route from entrance to exit (FindRoute).
MazeMeasures Measure(const MazeGraph& g, const std::vector<CellId>& route);

}  // namespace qw::maze
