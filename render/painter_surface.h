// A drawing surface over a painter that is already painting on some device (a PDF writer, an
// SVG generator, a printer), in the painter's own coordinates. Walls arrive as many short lines;
// they are held back and joined into runs (JoinCollinearLines) before they reach the painter, so
// a vector document holds a few thousand lines for the largest maze instead of 130,000.
#pragma once

#include <QPainter>
#include <QRectF>
#include <vector>

#include "render/drawing_surface.h"
#include "render/line_joining.h"

namespace qw {

class PainterSurface final : public DrawingSurface {
  public:
    // `penWidth` is the width of every line, in the painter's coordinates. The painter is left
    // as it was found once Finish() has run.
    PainterSurface(QPainter& painter, qreal penWidth);
    ~PainterSurface() override;

    void Line(int x1, int y1, int x2, int y2) override;
    void Line(int x1, int y1, int x2, int y2, Rgb colour) override;
    // The runs of MazeWallRuns, painted at once.
    void GridWalls(const MazeGrid& grid, int x, int y, int w, int h) override;
    void Box(int x1, int y1, int x2, int y2) override;
    void Clear() override {}
    // Paints what is held back; the document itself belongs to the painter's owner.
    Result EndDocument() override;

    // Paints what is held back: the joined lines, then the boxes.
    void Finish();

    // Lines whose ends all lie on the grid of points (originX + i * step, originY + j * step)
    // are handed to the painter in grid units (i, j) under a matching transform: the same
    // picture, in numbers that a vector document stores in far fewer bytes.
    void SetGrid(int originX, int originY, int step);

  private:
    void FlushLines();
    // Paints lines that are joined already.
    void PaintJoined(const std::vector<LineSegment>& joined);
    void FlushBoxes();

    QPainter& painter_;
    qreal penWidth_;
    std::vector<LineSegment> lines_;
    int gridX_ = 0;
    int gridY_ = 0;
    int gridStep_ = 1;
    std::vector<QRectF> boxes_;
};

}  // namespace qw
