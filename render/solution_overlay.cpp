/*
 * Draws the stored solution as filled bars, one cell at a time. A geometry is computed for the
 * canvas or for the page, and the same loop then serves both: ClassifyPathStep() compares a path
 * entry with its two neighbours and leaves the result in s.lastShape, from which DrawPathCell()
 * picks the boxes. Because lastShape lives in the program state, an entry that matches no shape is
 * drawn with the shape of the one before it.
 */
#include "render/solution_overlay.h"

#include "render/placement.h"

namespace qw {

namespace {

i16 I16(int v) { return static_cast<i16>(v); }

// The bands are as thick in twips on the page as on the screen: both come from the screen cell.
void SetBands(OverlayGeometry& g, const ProgramState& s) {
    // A cell 300 twips wide gets a bar of 300 / 8 = 37 and a half bar of 37 / 2 = 18, both rounded
    // down.
    g.thickX = I16(s.cellWidth / 8);  // Int(cellWidth * 0.125)
    g.thickY = I16(s.cellHeight / 8);
    g.halfThickX = I16(g.thickX / 2);
    g.halfThickY = I16(g.thickY / 2);
}

void DrawOverlay(ProgramState& s, DrawingSurface& surface, const OverlayGeometry& g) {
    // The first and last entries are skipped because classifying needs a neighbour on both sides;
    // a path of fewer than three entries draws nothing.
    for (int i = 2; i <= s.pathLength - 1; ++i) {
        ClassifyPathStep(s, i);
        DrawPathCell(surface, g, s.solution.Column(i), s.solution.Row(i), s.lastShape);
    }
}

}  // namespace

OverlayGeometry CanvasOverlayGeometry(const ProgramState& s) {
    OverlayGeometry g;
    g.originX = kCanvasOriginX;
    g.originY = kCanvasOriginY;
    g.stepX = s.cellWidth;
    g.stepY = s.cellHeight;
    g.halfX = I16(s.cellWidth / 2);
    g.halfY = I16(s.cellHeight / 2);
    SetBands(g, s);
    return g;
}

OverlayGeometry PageOverlayGeometry(const ProgramState& s) {
    OverlayGeometry g;
    g.originX = kPageOriginX;
    g.originY = kPageOriginY;
    g.stepX = I16(kPageScale * s.cellWidth);
    g.stepY = I16(kPageScale * s.cellHeight);
    // Scaled before it is halved, so an odd cell loses nothing: at a scale of 2 a width of 75
    // gives 75, where doubling the canvas half would give 74.
    g.halfX = I16(kPageScale * s.cellWidth / 2);
    g.halfY = I16(kPageScale * s.cellHeight / 2);
    SetBands(g, s);
    return g;
}

void ClassifyPathStep(ProgramState& s, int i) {
    const int prevColumn = s.solution.Column(i - 1);
    const int prevRow = s.solution.Row(i - 1);
    const int column = s.solution.Column(i);
    const int row = s.solution.Row(i);
    const int nextColumn = s.solution.Column(i + 1);
    const int nextRow = s.solution.Row(i + 1);

    // The path enters sideways. Rows count downwards, so going from column 2 to column 3 in row 3
    // and then to row 4 matches nextRow == row + 1 with prevColumn == column - 1: WestSouth.
    if (prevRow == row) {
        if (nextRow == row) {
            s.lastShape = WestEast;
        } else if (nextRow == row + 1 && prevColumn == column - 1) {
            s.lastShape = WestSouth;
        } else if (nextRow == row - 1 && prevColumn == column - 1) {
            s.lastShape = WestNorth;
        } else if (nextRow == row + 1 && prevColumn == column + 1) {
            s.lastShape = EastSouth;
        } else if (nextRow == row - 1 && prevColumn == column + 1) {
            s.lastShape = EastNorth;
        }
    }
    // The path enters from above or below. Going up column 4 from row 5 to row 4 and then to
    // column 5 has prevRow == row + 1 and nextColumn == column + 1: EastSouth, the sides being the
    // same in whichever direction they are passed.
    if (prevColumn == column) {
        if (nextColumn == column) {
            s.lastShape = NorthSouth;
        } else if (nextColumn == column + 1 && prevRow == row + 1) {
            s.lastShape = EastSouth;
        } else if (nextColumn == column + 1 && prevRow == row - 1) {
            s.lastShape = EastNorth;
        } else if (nextColumn == column - 1 && prevRow == row + 1) {
            s.lastShape = WestSouth;
        } else if (nextColumn == column - 1 && prevRow == row - 1) {
            s.lastShape = WestNorth;
        }
    }
}

void DrawPathCell(DrawingSurface& surface, const OverlayGeometry& g, int j, int k, int shape) {
    const int cellLeft = g.originX + (j - 1) * g.stepX;
    const int cellTop = g.originY + (k - 1) * g.stepY;
    // Centres the bar: with a half cell of 150, a bar of 37 and a half bar of 18, it runs from 132
    // to 169 within the cell.
    const int bandLeft = cellLeft + g.halfX - g.halfThickX;
    const int bandTop = cellTop + g.halfY - g.halfThickY;
    switch (shape) {
        case WestEast:
            surface.Box(cellLeft, bandTop, cellLeft + g.stepX, bandTop + g.thickY);
            break;
        case NorthSouth:
            surface.Box(bandLeft, cellTop, bandLeft + g.thickX, cellTop + g.stepY);
            break;
        case WestSouth:
            surface.Box(cellLeft, bandTop, cellLeft + g.halfX, bandTop + g.thickY);
            surface.Box(bandLeft, bandTop, bandLeft + g.thickX, bandTop + g.halfY);
            break;
        case WestNorth:
            surface.Box(bandLeft, cellTop, bandLeft + g.thickX, cellTop + g.halfY);
            // The upper bar ends at the cell's middle, so this one runs on by halfThickX to fill
            // the corner beneath it. The other bends start a bar at bandLeft and bandTop or run
            // one through the corner.
            surface.Box(cellLeft, bandTop, cellLeft + g.halfX + g.halfThickX, bandTop + g.thickY);
            break;
        case EastSouth:
            surface.Box(bandLeft, bandTop, bandLeft + g.thickX, bandTop + g.halfY);
            surface.Box(bandLeft, bandTop, bandLeft + g.halfX, bandTop + g.thickY);
            break;
        case EastNorth:
            surface.Box(bandLeft, cellTop, bandLeft + g.thickX, cellTop + g.halfY);
            surface.Box(bandLeft, bandTop, bandLeft + g.halfX, bandTop + g.thickY);
            break;
        default:
            break;
    }
}

void DrawSolution(ProgramState& s, DrawingSurface& canvas) {
    DrawOverlay(s, canvas, CanvasOverlayGeometry(s));
}

void PrintSolution(ProgramState& s, DrawingSurface& page) {
    DrawOverlay(s, page, PageOverlayGeometry(s));
}

}  // namespace qw
