/*
 * Searches outward from the start cell, noting for each cell reached the one it was reached from,
 * then follows those notes back from the goal and reverses the list.
 */
#include "maze/route.h"

#include <algorithm>

namespace qw::maze {

std::vector<CellId> FindRoute(const MazeGraph& g, CellId from, CellId to) {
    constexpr int kUnreached = -1;
    std::vector<int> cameFrom(static_cast<std::size_t>(g.CellCount()), kUnreached);
    std::vector<CellId> queue;
    queue.reserve(static_cast<std::size_t>(g.CellCount()));
    queue.push_back(from);
    // The start is its own predecessor, which marks it as reached. With `from` equal to `to` the
    // search ends at once and the route is that one cell.
    cameFrom[Index(from)] = static_cast<int>(from);
    for (std::size_t head = 0; head < queue.size() && cameFrom[Index(to)] == kUnreached; ++head) {
        const CellId c = queue[head];
        g.EachPassage(c, [&](WallId, CellId n) {
            if (cameFrom[Index(n)] != kUnreached) return;
            cameFrom[Index(n)] = static_cast<int>(c);
            queue.push_back(n);
        });
    }
    std::vector<CellId> route;
    if (cameFrom[Index(to)] == kUnreached) return route;
    for (CellId c = to;; c = static_cast<CellId>(cameFrom[Index(c)])) {
        route.push_back(c);
        if (c == from) break;
    }
    std::reverse(route.begin(), route.end());
    return route;
}

std::vector<CellId> FindRoute(const MazeGraph& g) { return FindRoute(g, g.entrance, g.exit); }

}  // namespace qw::maze
