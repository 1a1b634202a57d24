// The ways of carving a perfect maze into a graph whose walls are all closed: each opens walls
// between cells until every cell is reached from every other by exactly one way (a spanning
// tree). The same graph and the same random numbers give the same maze.
#pragma once

#include "maze/maze_graph.h"
#include "maze/maze_random.h"

namespace qw::maze {

enum class Carver {
    // Depth first from a random cell, backing up at dead ends: long winding corridors.
    Backtracker,
    // Grows the maze from a random cell, adding a random cell of its edge each time: many short
    // dead ends.
    Prim,
    // Opens walls in random order wherever they join two parts not yet joined.
    Kruskal,
    // Loop-erased random walks: every perfect maze of the graph equally likely.
    Wilson,
    // A random walk until it is stuck, then a search for a new start beside the carved part.
    HuntAndKill,
    // Row by row, keeping only one row of sets; needs rows.
    Eller,
    // Row by row, runs along the row each joined once to the row above; the top row is one open
    // corridor. Needs rows.
    Sidewinder,
};

// True when `carver` carves by rows and so needs a graph with them.
bool NeedsRows(Carver carver);

// Carves the whole graph; a carver that needs rows must be given a graph with rows.
void Carve(MazeGraph& g, Carver carver, MazeRandom& random);

}  // namespace qw::maze
