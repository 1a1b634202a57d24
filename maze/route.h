// The route through a maze: the one way along open walls from the entrance cell to the exit.
#pragma once

#include <vector>

#include "maze/maze_graph.h"

namespace qw::maze {

// The cells from `from` to `to` along open walls, both included, by a breadth-first search (the
// shortest way; in a perfect maze the only one); empty when `to` cannot be reached.
std::vector<CellId> FindRoute(const MazeGraph& g, CellId from, CellId to);
// From the entrance to the exit.
std::vector<CellId> FindRoute(const MazeGraph& g);

}  // namespace qw::maze
