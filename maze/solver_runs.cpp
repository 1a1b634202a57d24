/*
 * Flattens the passages of a graph into two arrays, walks them at random and averages the steps; a
 * separate helper picks quartiles from a list of values.
 */
#include "maze/solver_runs.h"

#include <algorithm>

namespace qw::maze {

Passages::Passages(const MazeGraph& g) {
    first_.reserve(static_cast<std::size_t>(g.CellCount()) + 1);
    for (int i = 0; i < g.CellCount(); ++i) {
        first_.push_back(static_cast<int>(to_.size()));
        g.EachPassage(static_cast<CellId>(i),
                      [&](WallId, CellId n) { to_.push_back(static_cast<int>(n)); });
    }
    // Closes the last cell's range, so that Count can subtract neighbouring entries for that cell
    // too.
    first_.push_back(static_cast<int>(to_.size()));
}

long RandomWalkSteps(const MazeGraph& g, const Passages& p, MazeRandom& random) {
    long steps = 0;
    const int exit = static_cast<int>(g.exit);
    // Each cell left needs at least one passage to draw from; an entrance that is also the exit
    // gives 0 steps.
    for (int c = static_cast<int>(g.entrance); c != exit; ++steps)
        c = p.To(c, static_cast<int>(random.Below(static_cast<std::uint32_t>(p.Count(c)))));
    return steps;
}

double MeanRandomWalkSteps(const MazeGraph& g, int walks, MazeRandom& random) {
    const Passages passages(g);
    double total = 0;
    for (int w = 0; w < walks; ++w)
        total += static_cast<double>(RandomWalkSteps(g, passages, random));
    return total / walks;
}

Quartiles QuartilesOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double part) {
        // The index is cut down, not interpolated: of four sorted values, 0.75, 1.5 and 2.25 pick
        // indices 0, 1 and 2.
        return values[static_cast<std::size_t>(part * static_cast<double>(values.size() - 1))];
    };
    return {at(0.25), at(0.5), at(0.75)};
}

}  // namespace qw::maze
