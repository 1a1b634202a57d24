// The filling of a route cell of every shape: a smaller copy of the cell, about its centre.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QTransform>

#include "cli/shape_drawing.h"
#include "maze/other_shapes.h"
#include "maze/way_marks.h"

namespace qw::cli {
namespace {

double PolygonArea(const QPolygonF& p) {
    double twice = 0;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(twice) / 2;
}

// The path as a polygon in its own units, its curves flattened finely: Qt flattens them to
// within a fraction of a pixel, and a unit is far less than one.
QPolygonF Filled(const QPainterPath& path) {
    constexpr double kFine = 1000;
    return QTransform::fromScale(1 / kFine, 1 / kFine)
        .map(path.toFillPolygon(QTransform::fromScale(kFine, kFine)));
}

QPolygonF Outline(const maze::Cell& cell) {
    QPolygonF p;
    for (maze::Point q : cell.outline) p << QPointF(q.x, q.y);
    return p;
}

// The filling's area is the cell's times the share squared, and it lies inside the cell.
TEST(RouteCellPath, FillsEachCellOfEveryShapeWithASmallerCopyOfIt) {
    const double share2 = kRouteCellShare * kRouteCellShare;
    for (const auto& [name, shape] :
         {std::pair{"hex", maze::HexagonShape(4, 3)}, {"triangle", maze::TriangleShape(6, 3)}}) {
        const maze::MazeGraph g(shape);
        for (int i = 0; i < g.CellCount(); ++i) {
            const maze::Cell& cell = g.CellAt(static_cast<maze::CellId>(i));
            const QPainterPath path = RouteCellPath(g, static_cast<maze::CellId>(i));
            // Corner k of the filling is corner k of the cell, drawn towards the centre.
            ASSERT_GE(path.elementCount(), static_cast<int>(cell.outline.size())) << name;
            for (std::size_t k = 0; k < cell.outline.size(); ++k) {
                const QPainterPath::Element e = path.elementAt(static_cast<int>(k));
                const maze::Point c = cell.centre, q = cell.outline[k];
                EXPECT_NEAR(e.x, c.x + kRouteCellShare * (q.x - c.x), 1e-9) << name << " " << i;
                EXPECT_NEAR(e.y, c.y + kRouteCellShare * (q.y - c.y), 1e-9) << name << " " << i;
            }
            const QPolygonF filled = Filled(path);
            EXPECT_NEAR(PolygonArea(filled), share2 * PolygonArea(Outline(cell)), 1e-9) << name;
            for (const QPointF p : filled)
                EXPECT_TRUE(Outline(cell).containsPoint(p, Qt::OddEvenFill)) << name << " " << i;
        }
    }

    const maze::MazeGraph circle(maze::CircleShape(4));
    const maze::Point centre{circle.Shape().width / 2, circle.Shape().height / 2};
    for (int ring = 0, first = 0; ring <= 4; first += maze::CircleRingCells(ring), ++ring) {
        const int cells = maze::CircleRingCells(ring);
        for (int j = 0; j < cells; ++j) {
            const auto id = static_cast<maze::CellId>(first + j);
            const QPainterPath path = RouteCellPath(circle, id);
            const std::string what = "ring " + std::to_string(ring) + " cell " + std::to_string(j);
            EXPECT_TRUE(
                path.contains(QPointF(circle.CellAt(id).centre.x, circle.CellAt(id).centre.y)))
                << what;
            // The disc of radius 1, or the ring's sector from `ring` to `ring + 1` units out.
            const double inner = ring == 0 ? 0 : ring, outer = ring + 1;
            const double sweep = 2 * std::numbers::pi / cells;
            const double area = (outer * outer - inner * inner) / 2 * sweep;
            const QPolygonF filled = Filled(path);
            // Qt draws arcs as curves, which come within a thousandth or so of the circle. The
            // centre disc is the exit: its word Finish stands beside a smaller filling.
            const double share = ring == 0 ? maze::kInsideAnswerShare : kRouteCellShare;
            EXPECT_NEAR(PolygonArea(filled), share * share * area, 1e-2 * share * share * area)
                << what;
            for (const QPointF p : filled) {
                const double r = std::hypot(p.x() - centre.x, p.y() - centre.y);
                EXPECT_LE(r, outer) << what;
                EXPECT_GE(r, inner) << what;
                if (ring == 0) continue;
                double angle = std::atan2(p.y() - centre.y, p.x() - centre.x);
                if (angle < -1e-9) angle += 2 * std::numbers::pi;
                // Cell j of a ring runs clockwise on the page from j sweeps past the right.
                const double from = j * sweep, to = (j + 1) * sweep;
                const bool within = (angle >= from - 1e-9 && angle <= to + 1e-9) ||
                                    (to > 2 * std::numbers::pi - 1e-9 && angle <= 1e-9);
                EXPECT_TRUE(within) << what << " at " << angle;
            }
        }
    }
}

}  // namespace
}  // namespace qw::cli
