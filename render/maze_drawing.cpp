#include "maze_drawing.h"

#include <string>

namespace qw {

void DrawCellWalls(DrawingSurface& surface, int x, int y, int w, int h, const MazeGrid& grid,
                   int row, int column) {
    const i16* cell = grid.Cell(row, column);
    if (cell[TopWall - 1] == 1) surface.Line(x, y, x + w, y);
    if (cell[BottomWall - 1] == 1) surface.Line(x, y + h, x + w, y + h);
    if (cell[RightWall - 1] == 1) surface.Line(x + w, y, x + w, y + h);
    if (cell[LeftWall - 1] == 1) surface.Line(x, y, x, y + h);
}

void DrawMaze(ProgramState& s, Effects& fx, DrawingSurface& canvas) {
    fx.SetPointer(Pointer::Hourglass);
    fx.YieldEvents(76);
    s.statusCounter = 0;
    canvas.Clear();
    fx.SetStatus(kStatusSendingToScreen);
    fx.YieldEvents(41);
    for (int row = 1; row <= s.gridRows; ++row) {
        ++s.statusCounter;
        if (s.statusCounter == 10) {
            fx.SetStatus(fx.Status() == kStatusDrawing ? kStatusSendingToScreen : kStatusDrawing);
            fx.YieldEvents(41);
            s.statusCounter = 0;
        }
        const int y = kCanvasOriginY + (row - 1) * s.cellHeight;
        int x = kCanvasOriginX;
        for (int column = 1; column <= s.gridColumns; ++column) {
            DrawCellWalls(canvas, x, y, s.cellWidth, s.cellHeight, s.grid, row, column);
            x += s.cellWidth;
        }
    }
    fx.SetPointer(Pointer::Default);
    fx.CloseProgress();
}

}  // namespace qw
