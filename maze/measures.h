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
};

// `route` is the maze's route from entrance to exit (FindRoute).
MazeMeasures Measure(const MazeGraph& g, const std::vector<CellId>& route);

}  // namespace qw::maze
