/*
 * Keeps a maze as a shared shape plus one open flag for each wall. A shape is filled by appending
 * cells and walls, whose ids are their positions in the vectors. A MazeGraph sizes its flags from
 * the shape when constructed, so every wall must be added before that. Passages are then found by
 * combining the flags with the shape's neighbours.
 */
#include "maze/maze_graph.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace qw::maze {

Point WallShape::Middle() const {
    if (!arc) return {(from.x + to.x) / 2, (from.y + to.y) / 2};
    const double r = std::hypot(from.x - centre.x, from.y - centre.y);
    const double a = std::atan2(from.y - centre.y, from.x - centre.x);
    // The angle must grow from start to end, so the end is raised by full turns: 170 to -170
    // degrees becomes 170 to 190, with its middle at 180 and not at 0.
    double b = std::atan2(to.y - centre.y, to.x - centre.x);
    while (b <= a) b += 2 * std::numbers::pi;
    const double mid = (a + b) / 2;
    return {centre.x + r * std::cos(mid), centre.y + r * std::sin(mid)};
}

void MazeShape::Reserve(int cells, int walls) {
    cells_.reserve(static_cast<std::size_t>(cells));
    walls_.reserve(static_cast<std::size_t>(walls));
}

CellId MazeShape::AddCell(Cell cell) {
    cells_.push_back(std::move(cell));
    return static_cast<CellId>(cells_.size() - 1);
}

WallId MazeShape::AddWall(CellId inside, std::optional<CellId> beyond, WallShape shape) {
    walls_.push_back({inside, beyond, shape});
    return static_cast<WallId>(walls_.size() - 1);
}

std::optional<CellId> MazeShape::CellInRows(int column, int row) const {
    // A shape without rows has zero columns and rows, so every place gives none.
    if (column < 0 || row < 0 || column >= columns || row >= rows) return std::nullopt;
    return static_cast<CellId>(row * columns + column);
}

MazeGraph::MazeGraph(std::shared_ptr<const MazeShape> shape)
    : shape_(std::move(shape)), open_(static_cast<std::size_t>(shape_->WallCount()), 0) {}

void MazeGraph::CloseAll() { std::fill(open_.begin(), open_.end(), 0); }

int MazeGraph::PassageCount(CellId c) const {
    int n = 0;
    EachPassage(c, [&](WallId, CellId) { ++n; });
    return n;
}

void MazeGraph::OpenWays(WallId in, std::optional<WallId> out, CellId exitCell) {
    entrance = WallAt(in).inside;
    entranceWall = in;
    Open(in);
    exit = exitCell;
    exitWall = out;
    if (out) Open(*out);
}

std::optional<WallId> MazeGraph::WallBetween(CellId a, CellId b) const {
    for (WallId w : CellAt(a).walls)
        if (Across(w, a) == b) return w;
    return std::nullopt;
}

}  // namespace qw::maze
