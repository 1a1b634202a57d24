// Solvers who know nothing of a maze, run on it: a random walk that takes each open way from a
// cell with equal chance, and the quartiles of their steps over many mazes. The measure of how
// far apart the levels of difficulty are for the one who solves them.
#pragma once

#include <vector>

#include "maze/maze_graph.h"
#include "maze/maze_random.h"

namespace qw::maze {

// The open passages of every cell in one array, for walks of many steps.
class Passages {
  public:
    explicit Passages(const MazeGraph& g);
    int Count(int cell) const { return first_[Slot(cell) + 1] - first_[Slot(cell)]; }
    int To(int cell, int k) const { return to_[static_cast<std::size_t>(first_[Slot(cell)] + k)]; }

  private:
    static std::size_t Slot(int cell) { return static_cast<std::size_t>(cell); }
    std::vector<int> first_;
    std::vector<int> to_;
};

// The steps of one random walk from the entrance cell to the exit cell; the exit must be
// reachable.
long RandomWalkSteps(const MazeGraph& g, const Passages& p, MazeRandom& random);
// The mean steps of `walks` such walks.
double MeanRandomWalkSteps(const MazeGraph& g, int walks, MazeRandom& random);

struct Quartiles {
    double low = 0;
    double median = 0;
    double high = 0;
};
// The first quartile, median and third quartile of `values` (not empty), each the value at
// that part of the sorted values.
Quartiles QuartilesOf(std::vector<double> values);

}  // namespace qw::maze
