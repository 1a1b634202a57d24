// A surface the maze is drawn on, in twips (1/1440 inch) from its top-left corner, y downwards:
// the screen canvas, the printer page, or a recording for tests.
#pragma once

#include <cstdint>

#include "engine/result.h"

namespace qw {

class MazeGrid;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Walls and solution bars are drawn in the foreground colour.
inline constexpr Rgb kForeground{0, 0, 0};

class DrawingSurface {
  public:
    virtual ~DrawingSurface() = default;

    // A line between two points, both ends included, in the foreground colour.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // The same in a given colour.
    virtual void Line(int x1, int y1, int x2, int y2, Rgb colour) = 0;
    // Lines known to be level or upright: Line(x1, y, x2, y) and Line(x, y1, x, y2). A surface
    // may draw them faster than a line of any slope.
    virtual void HorizontalLine(int x1, int x2, int y) { Line(x1, y, x2, y); }
    virtual void VerticalLine(int x, int y1, int y2) { Line(x, y1, x, y2); }
    // The walls of every cell of `grid`, cell (row, column) with its top-left corner at
    // (x + (column - 1) * w, y + (row - 1) * h): DrawCellWalls for each cell, row by row. A
    // vector surface draws the same points as the runs of MazeWallRuns instead.
    virtual void GridWalls(const MazeGrid& grid, int x, int y, int w, int h);
    // A filled box in the foreground colour covering the rectangle between two opposite
    // corners, both corners included.
    virtual void Box(int x1, int y1, int x2, int y2) = 0;
    // Erases every drawing (the canvas; a page ignores it).
    virtual void Clear() = 0;
    // Completes the document and sends it (the page; the canvas has nothing to send and
    // succeeds). A failure says why the document could not be completed.
    virtual Result EndDocument() = 0;
};

}  // namespace qw
