// Checks on the graphs of the maze core that several tests share.
#pragma once

#include <string>
#include <vector>

#include "maze/carving.h"
#include "maze/maze_graph.h"
#include "maze/other_shapes.h"

namespace qw::test {

// A maze of `shape` as quirkwall-make makes it: carved by `carver` from `seed`, then its ways in
// and out drawn.
inline maze::MazeGraph CarvedOn(const std::shared_ptr<const maze::MazeShape>& shape,
                                maze::Carver carver, std::uint64_t seed) {
    maze::MazeGraph g(shape);
    maze::MazeRandom random(seed);
    maze::Carve(g, carver, random);
    maze::OpenShapeWays(g, random);
    return g;
}

// Empty when the open walls between cells form a spanning tree of the graph (every cell reached
// from every other by exactly one way) and the only open walls of the border are the entrance's
// and the exit's; otherwise what is wrong.
inline std::string SpanningTreeFault(const maze::MazeGraph& g) {
    int open = 0;
    for (int i = 0; i < g.WallCount(); ++i) {
        const auto w = static_cast<maze::WallId>(i);
        if (!g.IsOpen(w)) continue;
        if (g.WallAt(w).beyond)
            ++open;
        else if (w != g.entranceWall && w != g.exitWall)
            return "border wall " + std::to_string(i) + " open";
    }
    if (open != g.CellCount() - 1)
        return "open walls between cells " + std::to_string(open) + ", expected " +
               std::to_string(g.CellCount() - 1);
    std::vector<char> seen(static_cast<std::size_t>(g.CellCount()), 0);
    std::vector<maze::CellId> todo{static_cast<maze::CellId>(0)};
    seen[0] = 1;
    int reached = 0;
    while (!todo.empty()) {
        const maze::CellId c = todo.back();
        todo.pop_back();
        ++reached;
        g.EachPassage(c, [&](maze::WallId, maze::CellId n) {
            if (!seen[maze::Index(n)]) {
                seen[maze::Index(n)] = 1;
                todo.push_back(n);
            }
        });
    }
    if (reached != g.CellCount())
        return "reached " + std::to_string(reached) + " of " + std::to_string(g.CellCount()) +
               " cells";
    return "";
}

}  // namespace qw::test
