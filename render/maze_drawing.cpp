#include "render/maze_drawing.h"

#include "render/canvas_surface.h"

#include <string>
#include <vector>

namespace qw {

namespace {

// The cell rule for any surface type: with the canvas's own type the calls are bound at compile
// time and the walls go straight into the image.
template <class Surface>
void CellWalls(Surface& surface, int x, int y, int w, int h, const MazeGrid& grid, int row,
               int column) {
    const i16* cell = grid.Cell(row, column);
    if (cell[TopWall - 1] == 1) surface.HorizontalLine(x, x + w, y);
    if (cell[BottomWall - 1] == 1) surface.HorizontalLine(x, x + w, y + h);
    if (cell[RightWall - 1] == 1) surface.VerticalLine(x + w, y, y + h);
    if (cell[LeftWall - 1] == 1) surface.VerticalLine(x, y, y + h);
}

// Rows top to bottom, with the status toggle and its pause before every tenth row.
template <class DrawRow>
void EachRow(ProgramState& s, Effects& fx, DrawRow drawRow) {
    for (int row = 1; row <= s.gridRows; ++row) {
        ++s.statusCounter;
        if (s.statusCounter == kRowsPerStatusToggle) {
            fx.SetStatus(fx.Status() == kStatusDrawing ? kStatusSendingToScreen : kStatusDrawing);
            fx.YieldEvents(kPauseForStatus);
            s.statusCounter = 0;
        }
        drawRow(row);
    }
}

template <class Surface>
void DrawRows(ProgramState& s, Effects& fx, Surface& canvas) {
    EachRow(s, fx, [&](int row) {
        const int y = kCanvasOriginY + (row - 1) * s.cellHeight;
        int x = kCanvasOriginX;
        for (int column = 1; column <= s.gridColumns; ++column) {
            CellWalls(canvas, x, y, s.cellWidth, s.cellHeight, s.grid, row, column);
            x += s.cellWidth;
        }
    });
}

// On the screen canvas the cell corners are converted to pixels once, not for every wall.
void DrawRows(ProgramState& s, Effects& fx, CanvasSurface& canvas) {
    const std::vector<int> left = canvas.CornerColumns(kCanvasOriginX, s.cellWidth, s.gridColumns);
    const std::vector<int> top = canvas.CornerRows(kCanvasOriginY, s.cellHeight, s.gridRows);
    if (left.empty() || top.empty()) return DrawRows<CanvasSurface>(s, fx, canvas);
    // Each wall once: a row of cells draws its upright walls and the level walls below it (with
    // the top walls of the next row, the other halves of the same walls); the first row draws
    // the maze's top edge too. Every row is whole when the next pause comes.
    EachRow(s, fx, [&](int row) {
        const auto r = static_cast<std::size_t>(row);
        const i16* cells = s.grid.Cell(row, 1);
        const i16* below = row < s.gridRows ? s.grid.Cell(row + 1, 1) : nullptr;
        if (row == 1) canvas.LevelWalls(nullptr, cells, left.data(), s.gridColumns, top[0]);
        canvas.UprightWalls(cells, left.data(), s.gridColumns, top[r - 1], top[r]);
        canvas.LevelWalls(cells, below, left.data(), s.gridColumns, top[r]);
        canvas.CellWallsDrawn();
    });
}

template <class Surface>
void DrawWholeMaze(ProgramState& s, Effects& fx, Surface& canvas) {
    fx.SetPointer(Pointer::Hourglass);
    fx.YieldEvents(kPauseBeforeLongWork);
    s.statusCounter = 0;
    canvas.Clear();
    fx.SetStatus(kStatusSendingToScreen);
    fx.YieldEvents(kPauseForStatus);
    DrawRows(s, fx, canvas);
    fx.SetPointer(Pointer::Default);
    fx.CloseProgress();
}

}  // namespace

void DrawCellWalls(DrawingSurface& surface, int x, int y, int w, int h, const MazeGrid& grid,
                   int row, int column) {
    CellWalls(surface, x, y, w, h, grid, row, column);
}

void DrawingSurface::GridWalls(const MazeGrid& grid, int x, int y, int w, int h) {
    for (int r = 1; r <= grid.rows(); ++r)
        for (int c = 1; c <= grid.columns(); ++c)
            CellWalls(*this, x + (c - 1) * w, y + (r - 1) * h, w, h, grid, r, c);
}

void DrawMaze(ProgramState& s, Effects& fx, DrawingSurface& canvas) {
    DrawWholeMaze(s, fx, canvas);
}

void DrawMaze(ProgramState& s, Effects& fx, CanvasSurface& canvas) { DrawWholeMaze(s, fx, canvas); }

}  // namespace qw
