// A maze as a graph: cells, each with the walls around it, and every wall between two cells or
// between a cell and the outside. A wall is closed or open; carving opens walls. Each cell and
// each wall carries the geometry to draw it, in the shape's own units; the shape is shared by
// every maze of its size, each maze holding only its open walls. Nothing here assumes how many
// neighbours a cell has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qw::maze {

enum class CellId : std::int32_t {};
enum class WallId : std::int32_t {};

inline std::size_t Index(CellId c) { return static_cast<std::size_t>(c); }
inline std::size_t Index(WallId w) { return static_cast<std::size_t>(w); }

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// How a wall is drawn: a straight line from `from` to `to`, or, with `arc`, the arc of the circle
// about `centre` through both ends that runs anticlockwise (y downwards: clockwise on the page)
// from `from` to `to`.
struct WallShape {
    Point from;
    Point to;
    bool arc = false;
    Point centre;
    // The middle of the line, or of the arc.
    Point Middle() const;
};

struct Wall {
    CellId inside{};
    // The cell on the other side; none for a wall of the border.
    std::optional<CellId> beyond;
    WallShape shape;
};

// A cell's place in the rows of a shape that has rows, counted from 0: column across, row down.
struct RowPlace {
    int column = 0;
    int row = 0;
};

struct Cell {
    Point centre;
    // The corners of the cell in order round it; wall k of `walls` runs from corner k to k + 1.
    std::vector<Point> outline;
    std::vector<WallId> walls;
    RowPlace place;
};

// The cells and walls of a shape with their geometry: what every maze of that shape and size
// has in common. Made once and shared, read only, by the mazes carved into it.
class MazeShape {
  public:
    // Room for `cells` cells and `walls` walls, for a shape that knows how many it makes.
    void Reserve(int cells, int walls);
    CellId AddCell(Cell cell);
    WallId AddWall(CellId inside, std::optional<CellId> beyond, WallShape shape);

    int CellCount() const { return static_cast<int>(cells_.size()); }
    int WallCount() const { return static_cast<int>(walls_.size()); }
    const Cell& CellAt(CellId c) const { return cells_[Index(c)]; }
    Cell& CellAt(CellId c) { return cells_[Index(c)]; }
    const Wall& WallAt(WallId w) const { return walls_[Index(w)]; }

    // The cell across `w` from `c`; none when `w` is a wall of the border.
    std::optional<CellId> Across(WallId w, CellId c) const {
        const Wall& wall = walls_[Index(w)];
        if (!wall.beyond) return std::nullopt;
        return wall.inside == c ? *wall.beyond : wall.inside;
    }

    // The shape's rows, for the kinds that carve row by row: columns across, rows down, the
    // cells numbered row by row; zero for a shape without rows.
    int columns = 0;
    int rows = 0;
    std::optional<CellId> CellInRows(int column, int row) const;

    // The drawing's extent in the shape's units, from (0, 0).
    double width = 0;
    double height = 0;

    // The walls of the border the entrance may open, and those the exit may open; no exit
    // walls for a shape whose exit is a cell inside.
    std::vector<WallId> entranceWalls;
    std::vector<WallId> exitWalls;

  private:
    std::vector<Cell> cells_;
    std::vector<Wall> walls_;
};

// One maze: a shape, and which of its walls are open, where the route begins and where it ends.
class MazeGraph {
  public:
    MazeGraph() = default;
    // Every wall of `shape` closed.
    explicit MazeGraph(std::shared_ptr<const MazeShape> shape);

    const MazeShape& Shape() const { return *shape_; }
    int CellCount() const { return shape_->CellCount(); }
    int WallCount() const { return shape_->WallCount(); }
    const Cell& CellAt(CellId c) const { return shape_->CellAt(c); }
    const Wall& WallAt(WallId w) const { return shape_->WallAt(w); }
    std::optional<CellId> Across(WallId w, CellId c) const { return shape_->Across(w, c); }
    std::optional<CellId> CellInRows(int column, int row) const {
        return shape_->CellInRows(column, row);
    }
    int Columns() const { return shape_->columns; }
    int Rows() const { return shape_->rows; }

    bool IsOpen(WallId w) const { return open_[Index(w)] != 0; }
    void Open(WallId w) { open_[Index(w)] = 1; }
    // Closes every wall: the uncarved maze.
    void CloseAll();

    // Calls visit(wall, neighbour) for every wall of `c` that has a cell beyond it.
    template <class Visit>
    void EachNeighbour(CellId c, Visit visit) const {
        for (WallId w : CellAt(c).walls)
            if (const auto n = Across(w, c)) visit(w, *n);
    }
    // The same for the open walls only: the passages of `c`.
    template <class Visit>
    void EachPassage(CellId c, Visit visit) const {
        for (WallId w : CellAt(c).walls)
            if (IsOpen(w))
                if (const auto n = Across(w, c)) visit(w, *n);
    }
    int PassageCount(CellId c) const;
    // Opens wall `entrance` of the border as the way in, and `exit`, when given, as the way out
    // of cell `exitCell`.
    void OpenWays(WallId entrance, std::optional<WallId> exit, CellId exitCell);
    // The wall between two neighbours, if they are neighbours.
    std::optional<WallId> WallBetween(CellId a, CellId b) const;

    // Where the route begins and ends. The entrance opens a wall of the border; the exit may
    // open one too, or be a cell inside (the centre of a round maze).
    CellId entrance{};
    CellId exit{};
    std::optional<WallId> entranceWall;
    std::optional<WallId> exitWall;

  private:
    std::shared_ptr<const MazeShape> shape_;
    std::vector<char> open_;
};

}  // namespace qw::maze
