// The solution path drawn over the maze walls as black bars, on the canvas and on the page.
#pragma once

#include "engine/maze_grid.h"
#include "render/drawing_surface.h"

namespace qw {

// The two sides of a cell through which the path passes.
enum PathShape : i16 {
    WestEast = 1,
    NorthSouth = 2,
    WestSouth = 3,
    WestNorth = 4,
    EastSouth = 5,
    EastNorth = 6,
};

// Where the cells of a surface lie and how thick the bars are, all in twips.
struct OverlayGeometry {
    i16 originX = 0;
    i16 originY = 0;
    i16 stepX = 0;
    i16 stepY = 0;
    i16 halfX = 0;
    i16 halfY = 0;
    i16 thickX = 0;
    i16 thickY = 0;
    i16 halfThickX = 0;
    i16 halfThickY = 0;
};

OverlayGeometry CanvasOverlayGeometry(const ProgramState& s);
OverlayGeometry PageOverlayGeometry(const ProgramState& s);

// Sets s.lastShape from path entries i - 1, i and i + 1 (2 <= i <= pathLength - 1); leaves it
// as it was when the three entries form no known shape.
void ClassifyPathStep(ProgramState& s, int i);

// Draws the bars of `shape` for the cell in column j, row k; nothing for a shape outside 1..6.
void DrawPathCell(DrawingSurface& surface, const OverlayGeometry& g, int j, int k, int shape);

// Draws the bars of the stored path, entrance and exit cells excepted.
void DrawSolution(ProgramState& s, DrawingSurface& canvas);
void PrintSolution(ProgramState& s, DrawingSurface& page);

}  // namespace qw
