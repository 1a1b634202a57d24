// The closed walls of a maze joined into runs for drawing: walls on one straight line that
// touch become one line, walls on one circle that touch become one arc.
#pragma once

#include <vector>

#include "maze/maze_graph.h"

namespace qw::maze {

struct WallRun {
    // A line from `from` to `to`; or, with `arc`, the arc about `centre` of `radius` from angle
    // `start` to `end` (radians, start < end, growing clockwise on the page as y runs down),
    // whose ends are `from` and `to`.
    Point from;
    Point to;
    bool arc = false;
    Point centre;
    double radius = 0;
    double start = 0;
    double end = 0;
};

std::vector<WallRun> JoinedWallRuns(const MazeGraph& g);

}  // namespace qw::maze
