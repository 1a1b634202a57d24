// The maze model shared by the whole program: the grid of cells with their six flags, the
// program-wide state record and the stored solution path.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

namespace qw {

using i16 = std::int16_t;

// The six flags of a cell; the number of a wall flag equals the Direction that crosses it.
enum CellFlag : i16 {
    TopWall = 1,
    RightWall = 2,
    BottomWall = 3,
    LeftWall = 4,
    Uncarved = 5,
    Unsearched = 6,
};
inline constexpr int kFlagCount = 6;

// A step to a side neighbour. 0 is used by the search for "no direction tried yet".
enum Direction : i16 {
    Up = 1,
    Right = 2,
    Down = 3,
    Left = 4,
};

constexpr Direction Opposite(Direction d) { return static_cast<Direction>(((d + 1) % 4) + 1); }
constexpr int RowChange(Direction d) { return d == Up ? -1 : (d == Down ? 1 : 0); }
constexpr int ColumnChange(Direction d) { return d == Left ? -1 : (d == Right ? 1 : 0); }

// flag (1..6) x row (1..rows) x column (1..columns), all 1-based, holding only 0 and 1.
// The six flags of one cell are stored next to each other, so a cell's walls and its
// neighbours' flags are a few cache lines apart at most.
class MazeGrid {
  public:
    // Discards the previous contents; the fresh grid holds 0 in every entry.
    void Allocate(i16 rows, i16 columns) {
        rows_ = rows;
        columns_ = columns;
        flags_.assign(static_cast<std::size_t>(rows) * columns * kFlagCount, 0);
    }

    // Sets every flag of every cell to `value` (0 or 1).
    void Fill(i16 value) {
        assert(value == 0 || value == 1);
        std::fill(flags_.begin(), flags_.end(), value);
    }

    i16 rows() const { return rows_; }
    i16 columns() const { return columns_; }
    bool allocated() const { return !flags_.empty(); }

    i16 Get(int flag, int row, int column) const { return flags_[Index(flag, row, column)]; }
    void Set(int flag, int row, int column, i16 value) {
        assert(value == 0 || value == 1);
        flags_[Index(flag, row, column)] = value;
    }

    // All six flags of one cell, flag k at [k - 1]. For the tight loops of build and search.
    i16* Cell(int row, int column) { return &flags_[Index(1, row, column)]; }
    const i16* Cell(int row, int column) const { return &flags_[Index(1, row, column)]; }

    // Distance in entries between a cell and its neighbour below.
    int RowStride() const { return columns_ * kFlagCount; }

  private:
    std::size_t Index(int flag, int row, int column) const {
        assert(flag >= 1 && flag <= kFlagCount);
        assert(row >= 1 && row <= rows_);
        assert(column >= 1 && column <= columns_);
        return (static_cast<std::size_t>(row - 1) * columns_ + (column - 1)) * kFlagCount +
               (flag - 1);
    }

    i16 rows_ = 0;
    i16 columns_ = 0;
    std::vector<i16> flags_;
};

// The route from the entrance to the exit: entries 1..capacity of a column and a row.
class SolutionPath {
  public:
    // Room for `capacity` entries, every entry 0; the previous path is discarded.
    void Allocate(i16 capacity) {
        column_.assign(static_cast<std::size_t>(capacity) + 1, 0);
        row_.assign(static_cast<std::size_t>(capacity) + 1, 0);
    }
    int capacity() const { return column_.empty() ? 0 : static_cast<int>(column_.size()) - 1; }

    i16 Column(int k) const { return column_[Checked(k)]; }
    i16 Row(int k) const { return row_[Checked(k)]; }
    void Set(int k, i16 column, i16 row) {
        column_[Checked(k)] = column;
        row_[Checked(k)] = row;
    }
    // Raw arrays for the search loop; entry k at [k], [0] unused.
    i16* ColumnData() { return column_.data(); }
    i16* RowData() { return row_.data(); }

  private:
    std::size_t Checked(int k) const {
        assert(k >= 1 && k <= capacity());
        return static_cast<std::size_t>(k);
    }
    std::vector<i16> column_;
    std::vector<i16> row_;
};

// The main window's place and size in twips, as the exit-time file stores them.
struct WindowPlace {
    i16 windowHeight = 0;
    i16 windowWidth = 0;
    i16 windowTop = 0;
    i16 windowLeft = 0;
};

// The working fields of the solution search; they keep their contents between calls.
struct SearchFields {
    i16 headColumn = 0;
    i16 headRow = 0;
    i16 searchDirection = 0;
    i16 stepAllowed = 0;
    i16 stepTaken = 0;
    i16 searchDone = 0;
};

// The one program-wide record. Fields in their documented order; every number starts at 0 and
// the text empty, start-up then gives the defaults.
struct ProgramState {
    i16 mazeHeight = 0;
    i16 mazeWidth = 0;
    i16 gridRows = 0;
    i16 gridColumns = 0;
    i16 cellCount = 0;
    i16 cellWidth = 0;
    i16 cellHeight = 0;
    i16 isBuilt = 0;
    i16 entranceRow = 0;
    i16 exitRow = 0;
    i16 isInitialized = 0;
    WindowPlace windowPlace;
    std::string settingsText;
    i16 soundOn = 0;
    i16 printWithSolution = 0;
    i16 solutionStale = 0;

    MazeGrid grid;
    SolutionPath solution;
    i16 pathLength = 0;

    // Paces the status-text toggles of the build (walker A's upward steps) and of the drawing
    // (rows).
    i16 statusCounter = 0;

    SearchFields search;

    // The corner shape last worked out by the solution overlay; never reset.
    i16 lastShape = 0;
};

// The two stages of the maze life cycle, as the commands' guards read them.
inline bool IsInitialized(const ProgramState& s) { return s.isInitialized == 1; }
inline bool IsBuilt(const ProgramState& s) { return s.isBuilt != 0; }
// The stored path is not the route of the maze there now: it has not been searched since the
// last build, so showing or printing the route searches it first.
inline bool SolutionIsStale(const ProgramState& s) { return s.solutionStale == 1; }

// Start-up defaults of the window geometry and sound switch.
inline constexpr i16 kDefaultWindowHeight = 6645;
inline constexpr i16 kDefaultWindowWidth = 9575;
inline constexpr i16 kDefaultWindowTop = 30;
inline constexpr i16 kDefaultWindowLeft = 30;

}  // namespace qw
