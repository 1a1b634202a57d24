#include "maze/measures.h"

#include <cmath>
#include <numbers>

namespace qw::maze {

namespace {

// The cells of the branch entered from `root` by the passage from `from`, and its depth.
int BranchDepth(const MazeGraph& g, CellId from, CellId root, std::vector<CellId>& queue,
                std::vector<int>& depth) {
    queue.clear();
    queue.push_back(root);
    depth[Index(root)] = 1;
    depth[Index(from)] = 0;  // a route cell is never entered again
    int deepest = 1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const CellId c = queue[head];
        g.EachPassage(c, [&](WallId, CellId n) {
            if (depth[Index(n)] >= 0) return;
            depth[Index(n)] = depth[Index(c)] + 1;
            if (depth[Index(n)] > deepest) deepest = depth[Index(n)];
            queue.push_back(n);
        });
    }
    return deepest;
}

// True when the corners of `cell`, and so its walls, run clockwise round it on the page (y
// downwards); a cell without an outline is taken to.
bool RunsClockwise(const Cell& cell) {
    const std::vector<Point>& p = cell.outline;
    double twiceArea = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const Point a = p[k], b = p[(k + 1) % p.size()];
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return p.size() < 3 || twiceArea > 0;
}

}  // namespace

int WallFollowerSteps(const MazeGraph& g) {
    CellId here = g.entrance;
    // The side of the cell it came in by.
    std::size_t came = 0;
    const std::vector<WallId>& first = g.CellAt(here).walls;
    for (std::size_t k = 0; k < first.size(); ++k)
        if (first[k] == g.entranceWall) came = k;
    int steps = 0;
    // A perfect maze is walked in at most two passes of each wall.
    const int limit = 2 * g.WallCount() + 1;
    while (here != g.exit && steps < limit) {
        const Cell& cell = g.CellAt(here);
        const std::vector<WallId>& walls = cell.walls;
        // The wall at the left hand is the next one clockwise from where it came in.
        const std::size_t n = walls.size();
        const std::size_t ahead = RunsClockwise(cell) ? 1 : n - 1;
        for (std::size_t turn = 1; turn <= n; ++turn) {
            const WallId w = walls[(came + turn * ahead) % n];
            const auto next = g.IsOpen(w) ? g.Across(w, here) : std::nullopt;
            if (!next) continue;
            const std::vector<WallId>& back = g.CellAt(*next).walls;
            for (std::size_t k = 0; k < back.size(); ++k)
                if (back[k] == w) came = k;
            here = *next;
            ++steps;
            break;
        }
    }
    return steps;
}

double WanderSteps(const MazeGraph& g, const std::vector<CellId>& route) {
    // On a tree, the walk crosses the route's edge from cell i to i + 1 for good after
    // 2 * (cells on the entrance side) - 1 steps on average: the cells of the route up to i
    // and every branch hanging from them.
    std::vector<char> reached(static_cast<std::size_t>(g.CellCount()), 0);
    for (CellId c : route) reached[Index(c)] = 1;
    std::vector<CellId> todo;
    double steps = 0;
    long behind = 0;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        todo.assign(1, route[i]);
        while (!todo.empty()) {
            const CellId c = todo.back();
            todo.pop_back();
            ++behind;
            g.EachPassage(c, [&](WallId, CellId n) {
                if (reached[Index(n)]) return;
                reached[Index(n)] = 1;
                todo.push_back(n);
            });
        }
        steps += 2.0 * static_cast<double>(behind) - 1;
    }
    return steps;
}

MazeMeasures Measure(const MazeGraph& g, const std::vector<CellId>& route) {
    MazeMeasures m;
    m.cells = g.CellCount();
    m.routeLength = static_cast<int>(route.size());
    m.routeShare = m.cells == 0 ? 0 : static_cast<double>(m.routeLength) / m.cells;
    for (int i = 0; i < g.CellCount(); ++i) {
        const auto c = static_cast<CellId>(i);
        if (c != g.entrance && c != g.exit && g.PassageCount(c) == 1) ++m.deadEnds;
    }

    // Route cells are marked with depth 0 so that no branch walks into them.
    std::vector<int> depth(static_cast<std::size_t>(g.CellCount()), -1);
    for (CellId c : route) depth[Index(c)] = 0;
    std::vector<CellId> queue;
    long depthSum = 0;
    for (std::size_t i = 0; i < route.size(); ++i) {
        bool side = false;
        g.EachPassage(route[i], [&](WallId, CellId n) {
            if (depth[Index(n)] == 0) return;
            side = true;
            ++m.branches;
            depthSum += BranchDepth(g, route[i], n, queue, depth);
        });
        if (side && i + 1 < route.size()) ++m.junctions;
    }
    m.meanBranchDepth = m.branches == 0 ? 0 : static_cast<double>(depthSum) / m.branches;

    const double limit = std::cos(kTurnDegrees * std::numbers::pi / 180);
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        const Point a = g.CellAt(route[i - 1]).centre;
        const Point b = g.CellAt(route[i]).centre;
        const Point c = g.CellAt(route[i + 1]).centre;
        const double ux = b.x - a.x, uy = b.y - a.y, vx = c.x - b.x, vy = c.y - b.y;
        const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
        if (lengths > 0 && (ux * vx + uy * vy) / lengths < limit) ++m.turns;
    }
    m.wanderSteps = WanderSteps(g, route);
    m.wallFollowerSteps = WallFollowerSteps(g);
    return m;
}

}  // namespace qw::maze
