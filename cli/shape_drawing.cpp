/*
 * Draws a maze with its route and start and finish marks twice over, as QPainter calls and as SVG
 * text. Both forms take the walls from maze::JoinedWallRuns and share the helpers for route cells,
 * route line, mark fonts, words and dots, so a change to a helper reaches both. The route is
 * either filled cells laid under the walls or, when a line colour is given, one line over them.
 * Walls and route are in the maze's own units: the SVG scales them in a group, while the painting
 * function sets no transform and relies on the one its painter already has. Marks are placed
 * outside that scaled group.
 */
#include "cli/shape_drawing.h"

#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "cli/page_words.h"
#include "maze/wall_runs.h"

namespace qw::cli {

namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// The page's y grows downwards, so these angles grow clockwise as seen. The result lies between
// -pi and pi, so a cell that spans the jump between the two needs its end angle unwrapped by the
// caller.
double AngleAbout(maze::Point centre, maze::Point p) {
    return std::atan2(p.y - centre.y, p.x - centre.x);
}

// The circle's centre for a cell of a round maze (one of its walls is an arc), else none.
std::optional<maze::Point> ArcCentre(const maze::MazeGraph& g, maze::CellId c) {
    // The first arc found decides, so the arcs around one cell are taken to share a centre.
    for (maze::WallId w : g.CellAt(c).walls)
        if (g.WallAt(w).shape.arc) return g.WallAt(w).shape.centre;
    return std::nullopt;
}

// Adds the arc about `centre` of `radius` from angle `start` to `end` (clockwise on the page)
// to `path`, from the point it is at.
void AddArc(QPainterPath& path, maze::Point centre, double radius, double start, double end) {
    // The square around the whole circle, as arcTo wants it. arcTo also draws a straight line from
    // the current point to the arc's start when the two differ, so callers must move to the start
    // first or a stray chord appears.
    const QRectF box(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
    // Qt's angles grow anticlockwise on the page.
    path.arcTo(box, -start * kDegreesPerRadian, -(end - start) * kDegreesPerRadian);
}

// Fixed notation with four decimals and a point whatever the locale, so no exponent or decimal
// comma gets into the SVG.
QString Number(double v) { return QString::number(v, 'f', 4); }

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace

// Each run begins with a moveTo, so runs stay separate subpaths and nothing joins the end of one
// to the start of the next.
QPainterPath WallsPath(const maze::MazeGraph& g) {
    QPainterPath path;
    for (const maze::WallRun& run : maze::JoinedWallRuns(g)) {
        path.moveTo(run.from.x, run.from.y);
        if (run.arc)
            AddArc(path, run.centre, run.radius, run.start, run.end);
        else
            path.lineTo(run.to.x, run.to.y);
    }
    return path;
}

// The cell's outline shrunk by kRouteCellShare, so that a filled cell stands clear of its walls. A
// disc, a ring sector and a straight-sided cell are each shrunk in their own way.
QPainterPath RouteCellPath(const maze::MazeGraph& g, maze::CellId c) {
    const maze::Cell& cell = g.CellAt(c);
    QPainterPath path;
    const auto centre = ArcCentre(g, c);
    // The comparison is exact: the middle cell is recognised only when its centre holds the very
    // same coordinates as the arcs' centre.
    if (centre && *centre == cell.centre) {
        // The centre disc; as the exit, a smaller disc, in the answer's room about the centre:
        // its word stands in the disc beside it.
        const double r = c == g.exit && !g.exitWall ? maze::kInsideAnswerShare : kRouteCellShare;
        path.addEllipse(QPointF(centre->x, centre->y), r, r);
        return path;
    }
    if (centre) {
        // A cell of a ring: its corners 0 and 1 on the inner circle, 2 on the outer.
        const double inner =
            std::hypot(cell.outline[0].x - centre->x, cell.outline[0].y - centre->y);
        const double outer =
            std::hypot(cell.outline[2].x - centre->x, cell.outline[2].y - centre->y);
        double start = AngleAbout(*centre, cell.outline[0]);
        // atan2 may put the end before the start: 3.0 and -3.0 become 3.0 and about 3.28 after one
        // turn is added. Equal angles also gain a turn, so a cell whose two corners coincide
        // counts as a whole ring.
        double end = AngleAbout(*centre, cell.outline[1]);
        while (end <= start) end += 2 * std::numbers::pi;
        // Shrinks the angle about the middle of the sector. With a share of 0.5, a cell from 0 to
        // 1 radian has mid 0.5 and half 0.25, and is filled from 0.25 to 0.75.
        const double mid = (start + end) / 2, half = (end - start) / 2 * kRouteCellShare;
        // The same share across the ring, split between both sides: radii 2 and 3 with a share of
        // 0.5 give a margin of 0.25, so the fill runs from 2.25 to 2.75.
        const double margin = (outer - inner) * (1 - kRouteCellShare) / 2;
        const double r0 = inner + margin, r1 = outer - margin;
        path.moveTo(centre->x + r0 * std::cos(mid - half), centre->y + r0 * std::sin(mid - half));
        AddArc(path, *centre, r0, mid - half, mid + half);
        path.lineTo(centre->x + r1 * std::cos(mid + half), centre->y + r1 * std::sin(mid + half));
        // Start and end are swapped here, which makes the sweep negative: the outer arc runs back
        // anticlockwise, so that the outline goes round the sector once without crossing itself.
        AddArc(path, *centre, r1, mid + half, mid - half);
        path.closeSubpath();
        return path;
    }
    bool first = true;
    for (const maze::Point p : cell.outline) {
        // Each corner moves towards the cell's centre by the same share, which keeps the shape and
        // its proportions.
        const QPointF q(cell.centre.x + (p.x - cell.centre.x) * kRouteCellShare,
                        cell.centre.y + (p.y - cell.centre.y) * kRouteCellShare);
        if (first)
            path.moveTo(q);
        else
            path.lineTo(q);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// The line passes through the middle of every shared wall between two cell centres, so that it
// goes through the opening even where the straight way from centre to centre would not. An
// entrance or exit without a wall adds no point, and the line then begins or ends at a cell's
// centre.
std::vector<maze::Point> RouteLine(const maze::MazeGraph& g,
                                   const std::vector<maze::CellId>& route) {
    std::vector<maze::Point> line;
    if (route.empty()) return line;
    if (g.entranceWall) line.push_back(g.WallAt(*g.entranceWall).shape.Middle());
    for (std::size_t i = 0; i < route.size(); ++i) {
        // Without a wall between two successive cells their centres are joined directly.
        if (i > 0)
            if (const auto w = g.WallBetween(route[i - 1], route[i]))
                line.push_back(g.WallAt(*w).shape.Middle());
        line.push_back(g.CellAt(route[i]).centre);
    }
    if (g.exitWall) line.push_back(g.WallAt(*g.exitWall).shape.Middle());
    StopAtOpenings(line, g.entranceWall.has_value(), g.exitWall.has_value());
    return line;
}

// Shortens the line at an opening by half its width, because the round cap adds that much again:
// with a width of 0.2, an end at (0, 0) followed by (0.5, 0) moves to (0.1, 0), and its cap
// reaches back to 0. Ends inside the maze are left alone.
void StopAtOpenings(std::vector<maze::Point>& line, bool fromEntrance, bool toExit) {
    if (line.size() < 2) return;
    const auto drawBack = [](maze::Point& end, maze::Point next) {
        const double dx = next.x - end.x, dy = next.y - end.y;
        const double length = std::hypot(dx, dy);
        // Capped at the segment's length, so the end cannot pass the next point; a segment of no
        // length is left as it is, which avoids dividing by zero.
        const double back = std::min(kRouteLineWidth / 2, length);
        if (length > 0) end = {end.x + dx * back / length, end.y + dy * back / length};
    };
    if (fromEntrance) drawBack(line.front(), line[1]);
    if (toExit) drawBack(line.back(), line[line.size() - 2]);
}

void PaintShapeMaze(QPainter& painter, const maze::MazeGraph& g,
                    const std::vector<maze::CellId>& route, double pen,
                    std::optional<QColor> lineColour) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The cells come before the walls, so that the wall strokes lie on top of them.
    if (!lineColour)
        for (maze::CellId c : route) painter.drawPath(RouteCellPath(g, c));
    painter.setBrush(Qt::NoBrush);
    QPen wallPen(Qt::black, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(wallPen);
    // The straight runs as lines, which a painter strokes faster than a path of the same lines;
    // the arcs as one path.
    std::vector<QLineF> lines;
    QPainterPath arcs;
    for (const maze::WallRun& run : maze::JoinedWallRuns(g)) {
        if (!run.arc) {
            lines.emplace_back(run.from.x, run.from.y, run.to.x, run.to.y);
            continue;
        }
        // Starts a new subpath; without it the arc would be joined to the one before by a chord.
        arcs.moveTo(run.from.x, run.from.y);
        AddArc(arcs, run.centre, run.radius, run.start, run.end);
    }
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    if (!arcs.isEmpty()) painter.drawPath(arcs);
    if (lineColour && !route.empty()) {
        QPolygonF line;
        for (maze::Point p : RouteLine(g, route)) line << QPointF(p.x, p.y);
        painter.setPen(
            QPen(*lineColour, kRouteLineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Set only for the coloured line, after the walls are drawn; restore() puts the caller's
        // setting back.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawPolyline(line);
    }
    painter.restore();
}

// Words are measured at the full size of `font`, so the same font must be passed on when the marks
// are drawn. A mark's smaller type is applied later, by WayMarkFont.
maze::MarkStyle WayMarkStyle(const QFont& font, double arrow, double gap, double pen) {
    const QFontMetricsF metrics(font);
    maze::MarkStyle style;
    style.arrow = arrow;
    style.gap = gap;
    style.pen = pen;
    style.startWidth = metrics.horizontalAdvance(PageWord(words::kStart));
    style.finishWidth = metrics.horizontalAdvance(PageWord(words::kFinish));
    style.wordHeight = metrics.height();
    return style;
}

QFont WayMarkFont(const QFont& font, const maze::WayMark& mark) {
    if (mark.typeShare >= 1) return font;
    // The font must be sized in pixels, since pixelSize() is -1 for one sized in points. 15 pixels
    // at a share of 0.7 give 10.5, so 10; the floor of 1 keeps the size valid for setPixelSize.
    QFont smaller = font;
    // Rounded down, so that the word stays within its box.
    smaller.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * mark.typeShare)));
    return smaller;
}

namespace {

QPointF At(maze::Point p) { return {p.x, p.y}; }

Qt::Alignment AlignmentOf(maze::WordAnchor anchor) {
    switch (anchor) {
        case maze::WordAnchor::Left:
            return Qt::AlignLeft;
        case maze::WordAnchor::Right:
            return Qt::AlignRight;
        case maze::WordAnchor::Centre:
            break;
    }
    return Qt::AlignHCenter;
}

// The two marks with their words.
struct MarkWord {
    // A reference into the caller's marks, which must outlive this object. WayMarksSvg also
    // compares its address to tell the start from the finish.
    const maze::WayMark& mark;
    QString word;
};
std::array<MarkWord, 2> MarkWords(const maze::WayMarks& marks) {
    return {MarkWord{marks.start, PageWord(words::kStart)},
            MarkWord{marks.finish, PageWord(words::kFinish)}};
}

// The dots of an exit inside whose word stands outside the maze; none otherwise.
std::vector<maze::MarkDot> MarkDots(const maze::WayMarks& marks) {
    std::vector<maze::MarkDot> dots;
    // A radius of 0 stands for no dot.
    for (const maze::MarkDot& dot : {marks.finish.inCell, marks.finish.beforeWord})
        if (dot.radius > 0) dots.push_back(dot);
    return dots;
}

}  // namespace

void PaintWayMarks(QPainter& painter, const maze::WayMarks& marks, const QFont& font, double pen) {
    painter.save();
    QPen line(Qt::black);
    line.setWidthF(pen);
    // Flat caps end the strokes exactly at the arrow's points, as the butt caps of the SVG do.
    line.setCapStyle(Qt::FlatCap);
    painter.setPen(line);
    for (const MarkWord& m : MarkWords(marks)) {
        if (!m.mark.hasArrow) continue;
        const maze::MarkArrow& a = m.mark.arrow;
        painter.drawLine(At(a.tail), At(a.tip));
        painter.drawLine(At(a.tip), At(a.barbs[0]));
        painter.drawLine(At(a.tip), At(a.barbs[1]));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const maze::MarkDot& dot : MarkDots(marks))
        painter.drawEllipse(At(dot.centre), dot.radius, dot.radius);
    // Text takes its colour from the pen, so the pen dropped for the dots must be set again or the
    // words would not show.
    painter.setPen(line);
    for (const MarkWord& m : MarkWords(marks)) {
        const maze::MarkBox& b = m.mark.word;
        // Set again only where it changes: an SVG painter writes a new group each time.
        const QFont type = WayMarkFont(font, m.mark);
        if (type != painter.font()) painter.setFont(type);
        painter.drawText(QRectF(b.left, b.top, b.width, b.height),
                         AlignmentOf(m.mark.anchor) | Qt::AlignTop, m.word);
    }
    painter.restore();
}

QString WayMarksSvg(const maze::WayMarks& marks, const QFont& font, double pen) {
    QString d;
    for (const MarkWord& m : MarkWords(marks)) {
        if (!m.mark.hasArrow) continue;
        const maze::MarkArrow& a = m.mark.arrow;
        // The tail runs to the tip, then one stroke goes from the first barb through the tip to
        // the second, so that the barbs meet in a mitred join. %3 %4, the tip, is used twice.
        d += QStringLiteral("M%1 %2L%3 %4M%5 %6L%3 %4L%7 %8")
                 .arg(Number(a.tail.x), Number(a.tail.y), Number(a.tip.x), Number(a.tip.y),
                      Number(a.barbs[0].x), Number(a.barbs[0].y), Number(a.barbs[1].x),
                      Number(a.barbs[1].y));
    }
    QString svg;
    if (!d.isEmpty())
        svg += QStringLiteral(
                   "<path class=\"way-arrows\" d=\"%1\" fill=\"none\" stroke=\"#000000\" "
                   "stroke-width=\"%2\" stroke-linecap=\"butt\" stroke-linejoin=\"miter\"/>\n")
                   .arg(d, Number(pen));
    for (const maze::MarkDot& dot : MarkDots(marks))
        svg += QStringLiteral(
                   "<circle class=\"finish-dot\" cx=\"%1\" cy=\"%2\" r=\"%3\" "
                   "fill=\"#000000\"/>\n")
                   .arg(Number(dot.centre.x), Number(dot.centre.y), Number(dot.radius));
    for (const MarkWord& m : MarkWords(marks)) {
        const maze::MarkBox& b = m.mark.word;
        const QFont type = WayMarkFont(font, m.mark);
        const char* anchor = "middle";
        // x is the point that text-anchor refers to, so the two must change together: a box at 10
        // of width 4 gives 12 for a centred word and 10 for one anchored left.
        double x = b.left + b.width / 2;
        if (m.mark.anchor == maze::WordAnchor::Left) anchor = "start", x = b.left;
        if (m.mark.anchor == maze::WordAnchor::Right) anchor = "end", x = b.Right();
        // SVG places text by its baseline, so the ascent is added to the box's top; it comes from
        // the mark's own, perhaps smaller, type.
        svg +=
            QStringLiteral(
                "<text class=\"%1\" x=\"%2\" y=\"%3\" font-family=\"DejaVu Sans, "
                "sans-serif\" font-size=\"%4\" text-anchor=\"%5\" "
                "fill=\"#000000\">%6</text>\n")
                .arg(&m.mark == &marks.start ? QStringLiteral("start") : QStringLiteral("finish"),
                     Number(x), Number(b.top + QFontMetricsF(type).ascent()),
                     Number(type.pixelSize()), QLatin1String(anchor), Escaped(m.word));
    }
    return svg;
}

// Elements are painted in the order they are written: background, heading and seed text, filled
// cells, walls, route line, marks.
QByteArray ShapeSvg(const maze::MazeGraph& g, const std::vector<maze::CellId>& route,
                    const SvgPage& page, const QString& title, const QString& description,
                    const QString& heading, std::optional<QColor> lineColour) {
    QString svg;
    // All values go into a single arg call, which fills the places in one pass, so a title that
    // itself contains %1 stays as it is.
    svg += QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" "
               "height=\"%2\" viewBox=\"0 0 %1 %2\">\n<title>%3</title>\n<desc>%4</desc>\n"
               "<rect width=\"%1\" height=\"%2\" fill=\"#ffffff\"/>\n")
               .arg(Number(page.width), Number(page.height), Escaped(title), Escaped(description));
    // The baseline lies one type size below the heading's top: a top of 20 and a size of 16 give
    // 36.
    if (!heading.isEmpty())
        svg +=
            QStringLiteral(
                "<text x=\"%1\" y=\"%2\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"%3\" "
                "text-anchor=\"middle\" fill=\"#000000\">%4</text>\n")
                .arg(Number(page.width / 2), Number(page.headingTop + page.headingSize),
                     Number(page.headingSize), Escaped(heading));
    // Ends at the right margin, with its baseline halfway into the bottom one: a height of 297 and
    // a margin of 10 give 292.
    if (!page.seedText.isEmpty())
        svg +=
            QStringLiteral(
                "<text x=\"%1\" y=\"%2\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"%3\" "
                "text-anchor=\"end\" fill=\"#000000\">%4</text>\n")
                .arg(Number(page.width - page.margin), Number(page.height - page.margin / 2),
                     Number(page.seedSize), Escaped(page.seedText));
    // Points are scaled first and then moved: with left 20 and scale 10, x = 1.5 lands at 35.
    // Stroke widths inside the group are scaled too, so page.pen is in maze units.
    svg += QStringLiteral("<g transform=\"translate(%1 %2) scale(%3)\">\n")
               .arg(Number(page.left), Number(page.top), Number(page.scale));
    if (!route.empty() && !lineColour) {
        svg += QStringLiteral("<g class=\"route\" fill=\"#000000\" stroke=\"none\">\n");
        for (maze::CellId c : route) {
            const QPainterPath path = RouteCellPath(g, c);
            // Qt keeps arcs as curves: the route's cells are written as those curves.
            QString d;
            for (int i = 0; i < path.elementCount(); ++i) {
                const QPainterPath::Element e = path.elementAt(i);
                if (e.isMoveTo())
                    d += QStringLiteral("M%1 %2").arg(Number(e.x), Number(e.y));
                else if (e.isLineTo())
                    d += QStringLiteral("L%1 %2").arg(Number(e.x), Number(e.y));
                else if (e.isCurveTo()) {
                    // Qt stores a curve as three elements, the first control point, the second and
                    // the end point, so the two that follow are read here and then skipped.
                    const QPainterPath::Element c1 = path.elementAt(i + 1);
                    const QPainterPath::Element c2 = path.elementAt(i + 2);
                    d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                             .arg(Number(e.x), Number(e.y), Number(c1.x), Number(c1.y),
                                  Number(c2.x), Number(c2.y));
                    i += 2;
                }
            }
            svg += QStringLiteral("<path d=\"%1Z\"/>\n").arg(d);
        }
        svg += QStringLiteral("</g>\n");
    }
    svg += QStringLiteral(
               "<g class=\"walls\" fill=\"none\" stroke=\"#000000\" stroke-width=\"%1\" "
               "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n")
               .arg(Number(page.pen));
    for (const maze::WallRun& run : maze::JoinedWallRuns(g)) {
        if (!run.arc) {
            svg += QStringLiteral("<path d=\"M%1 %2L%3 %4\"/>\n")
                       .arg(Number(run.from.x), Number(run.from.y), Number(run.to.x),
                            Number(run.to.y));
            continue;
        }
        // A whole circle is two half turns; an SVG arc cannot end where it begins.
        const double sweep = run.end - run.start;
        QString d = QStringLiteral("M%1 %2").arg(Number(run.from.x), Number(run.from.y));
        // Adds an arc to the point at `angle`, where `part` is the turn it covers. The large-arc
        // flag is needed above half a turn: from 0 to 1.5 pi it is 1, and with 0 the shorter way
        // round another circle would be drawn. The sweep flag 1 means clockwise on the page, as
        // the run's angles grow.
        const auto arcTo = [&](double angle, double part) {
            d += QStringLiteral("A%1 %1 0 %2 1 %3 %4")
                     .arg(Number(run.radius), part > std::numbers::pi ? "1" : "0",
                          Number(run.centre.x + run.radius * std::cos(angle)),
                          Number(run.centre.y + run.radius * std::sin(angle)));
        };
        // The small tolerance lets a full turn that rounding left slightly short still count as a
        // circle.
        if (sweep > 2 * std::numbers::pi - 1e-6) {
            arcTo(run.start + std::numbers::pi, std::numbers::pi);
            arcTo(run.start, std::numbers::pi);
        } else {
            arcTo(run.end, sweep);
        }
        svg += QStringLiteral("<path d=\"%1\"/>\n").arg(d);
    }
    svg += QStringLiteral("</g>\n");
    if (lineColour && !route.empty()) {
        QString points;
        for (maze::Point p : RouteLine(g, route))
            points += QStringLiteral("%1,%2 ").arg(Number(p.x), Number(p.y));
        // Still inside the scaled group, so the width is in maze units as in the painted form.
        // name() gives the colour as #rrggbb, without its alpha.
        svg += QStringLiteral(
                   "<polyline class=\"route-line\" fill=\"none\" stroke=\"%1\" "
                   "stroke-width=\"%2\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
                   "points=\"%3\"/>\n")
                   .arg(lineColour->name(), Number(kRouteLineWidth), points.trimmed());
    }
    svg += QStringLiteral("</g>\n");
    // Written after the scaled group is closed, so the marks' places, font and pen are in page
    // units.
    if (page.marks) svg += WayMarksSvg(*page.marks, page.marksFont, page.marksPen);
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

}  // namespace qw::cli
