#include "maze/way_marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "maze/route.h"

namespace qw::maze {

namespace {

// A normal this close to level or upright counts as level or upright.
constexpr double kAxisSlack = 1e-9;
// Points this close to a line lie on it, in the shape's units.
constexpr double kOnLine = 1e-9;
// The arrow's head: its strokes a share of the arrow long, spread a share of that to each side.
constexpr double kHeadShare = 0.3;
constexpr double kBarbSpread = 0.6;
// Within a cell inside: the word keeps this share of the cell's radius off its centre, a third
// of the answer's room there again beyond it.
constexpr double kInsideWordOffset = kInsideAnswerShare * 4 / 3;
// The word's distance from the middle of the cell's wall, in pens: half of one for the wall, one
// between.
constexpr double kInsideClearPens = 1.5;
// The dot within a cell inside: this share of the band between the word's offset and its room
// across, in the middle of it, clear of both.
constexpr double kInsideDotShare = 0.8;
// The dot before a word under the maze: its radius a share of the word's height.
constexpr double kLegendDotShare = 0.25;

Point Plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point Times(Point a, double k) { return {a.x * k, a.y * k}; }
double Length(Point a) { return std::hypot(a.x, a.y); }

// The unit normal of `wall` pointing away from `cellCentre`.
Point OutwardNormal(const WallShape& wall, Point cellCentre) {
    const Point mid = wall.Middle();
    Point n;
    if (wall.arc) {
        n = {mid.x - wall.centre.x, mid.y - wall.centre.y};
    } else {
        n = {wall.to.y - wall.from.y, wall.from.x - wall.to.x};
    }
    n = Times(n, 1 / Length(n));
    if (n.x * (mid.x - cellCentre.x) + n.y * (mid.y - cellCentre.y) < 0) n = Times(n, -1);
    return n;
}

// Whether every wall of `candidates` lies on the straight line of `wall`.
bool OnOneLine(const MazeShape& shape, const WallShape& wall,
               const std::vector<WallId>& candidates) {
    if (wall.arc) return false;
    const double dx = wall.to.x - wall.from.x, dy = wall.to.y - wall.from.y;
    const double length = std::hypot(dx, dy);
    const auto off = [&](Point p) {
        return std::abs((p.x - wall.from.x) * dy - (p.y - wall.from.y) * dx) / length;
    };
    for (WallId w : candidates) {
        const WallShape& other = shape.WallAt(w).shape;
        if (other.arc || off(other.from) > kOnLine || off(other.to) > kOnLine) return false;
    }
    return true;
}

Opening OpeningOf(const MazeGraph& g, WallId w, const std::vector<WallId>& side) {
    const Wall& wall = g.WallAt(w);
    Opening o;
    o.at = wall.shape.Middle();
    o.outward = OutwardNormal(wall.shape, g.CellAt(wall.inside).centre);
    o.straightBorder = OnOneLine(g.Shape(), wall.shape, side);
    return o;
}

// The exit cell inside: its centre and radius, and its half away from the wall the route comes
// in by.
Opening InsideOpening(const MazeGraph& g) {
    const Cell& cell = g.CellAt(g.exit);
    Opening o;
    o.inside = true;
    o.at = cell.centre;
    o.radius = 0;
    for (std::size_t k = 0; k < cell.outline.size(); ++k) {
        const double r = Length({cell.outline[k].x - o.at.x, cell.outline[k].y - o.at.y});
        o.radius = k == 0 ? r : std::min(o.radius, r);
    }
    o.outward = {0, -1};
    const std::vector<CellId> route = FindRoute(g);
    if (route.size() >= 2)
        if (const auto w = g.WallBetween(route[route.size() - 2], g.exit))
            if (g.WallAt(*w).shape.Middle().y < o.at.y) o.outward = {0, 1};
    return o;
}

// Where the word of a box width x height goes beside `arrow`, which stands at `opening` placed
// at `at`: `near` and `far` are the arrow's ends nearer to and farther from the maze.
MarkBox WordBox(const Opening& opening, Point at, Point near, Point far, double width,
                double height, const MarkStyle& style) {
    const Point n = opening.outward;
    MarkBox box{0, 0, width, height};
    if (opening.straightBorder && std::abs(n.y) < kAxisSlack) {
        // Under the arrow, clear of its head, flush with its end nearer the maze.
        box.left = n.x < 0 ? near.x - width : near.x;
        box.top = at.y + kHeadShare * kBarbSpread * style.arrow + style.pen;
        return box;
    }
    // Beyond the arrow's outer end, on the arrow's side of it on both axes.
    const Point corner = Plus(far, Times(n, style.gap));
    if (std::abs(n.x) < kAxisSlack)
        box.left = corner.x - width / 2;
    else
        box.left = n.x < 0 ? corner.x - width : corner.x;
    if (std::abs(n.y) < kAxisSlack)
        box.top = corner.y - height / 2;
    else
        box.top = n.y < 0 ? corner.y - height : corner.y;
    return box;
}

WayMark OutsideMark(const Opening& opening, const MarkPlacement& placement, const MarkStyle& style,
                    bool intoMaze, double wordWidth) {
    const Point at = placement.At(opening.at);
    const Point n = opening.outward;
    const Point near = Plus(at, Times(n, style.gap));
    const Point far = Plus(at, Times(n, style.gap + style.arrow));
    WayMark mark;
    mark.hasArrow = true;
    mark.arrow.tail = intoMaze ? far : near;
    mark.arrow.tip = intoMaze ? near : far;
    const Point u = intoMaze ? Times(n, -1) : n;
    const double head = kHeadShare * style.arrow;
    const Point back = Plus(mark.arrow.tip, Times(u, -head));
    const Point spread{-u.y * kBarbSpread * head, u.x * kBarbSpread * head};
    mark.arrow.barbs[0] = Plus(back, Times(spread, -1));
    mark.arrow.barbs[1] = Plus(back, spread);
    if (style.wordRoom > 0 && wordWidth > style.wordRoom)
        mark.typeShare = style.wordRoom / wordWidth;
    mark.word = WordBox(opening, at, near, far, mark.typeShare * wordWidth,
                        mark.typeShare * style.wordHeight, style);
    if (n.x < -kAxisSlack) mark.anchor = WordAnchor::Right;
    if (n.x > kAxisSlack) mark.anchor = WordAnchor::Left;
    return mark;
}

// The band of a cell inside that its word takes, from the centre out: from the offset to the room.
struct InsideBand {
    double offset = 0;
    double room = 0;
};
InsideBand InsideBandOf(const Opening& opening, const MarkPlacement& placement,
                        const MarkStyle& style) {
    const double radius = opening.radius * placement.scale;
    return {kInsideWordOffset * radius, std::max(0.0, radius - kInsideClearPens * style.pen)};
}

WayMark InsideMark(const Opening& opening, const MarkPlacement& placement, const MarkStyle& style,
                   double wordWidth) {
    const Point at = placement.At(opening.at);
    // The word's corners keep a pen's width clear of the cell's wall.
    const InsideBand band = InsideBandOf(opening, placement, style);
    const double room = band.room, offset = band.offset;
    const double w = wordWidth / 2, h = style.wordHeight;
    // The largest share k with (k w)^2 + (offset + k h)^2 <= room^2.
    const double a = w * w + h * h, b = offset * h, c = offset * offset - room * room;
    double share = 0;
    if (a > 0 && c < 0) share = (-b + std::sqrt(b * b - a * c)) / a;
    share = std::clamp(share, 0.0, 1.0);
    WayMark mark;
    mark.typeShare = share;
    mark.word.width = share * wordWidth;
    mark.word.height = share * style.wordHeight;
    mark.word.left = at.x - mark.word.width / 2;
    mark.word.top = opening.outward.y > 0 ? at.y + offset : at.y - offset - mark.word.height;
    return mark;
}

// Turns `mark`, an exit inside's word too small for its cell, into a dot there and the word at its
// full type under everything else on the surface (`below`), centred under the maze, after a dot.
void MoveWordOut(WayMark& mark, const Opening& opening, const MarkPlacement& placement,
                 const MarkStyle& style, double wordWidth, double below, double middle) {
    const Point at = placement.At(opening.at);
    const InsideBand band = InsideBandOf(opening, placement, style);
    const double across = std::max(0.0, band.room - band.offset);
    const double side = opening.outward.y > 0 ? 1 : -1;
    mark.inCell = {{at.x, at.y + side * (band.offset + across / 2)}, kInsideDotShare * across / 2};
    mark.typeShare = 1;
    const double dot = kLegendDotShare * style.wordHeight;
    const double width = 2 * dot + style.gap + wordWidth;
    const double left = middle - width / 2;
    mark.word = {left + 2 * dot + style.gap, below + style.gap, wordWidth, style.wordHeight};
    mark.anchor = WordAnchor::Left;
    mark.beforeWord = {{left + dot, mark.word.top + style.wordHeight / 2}, dot};
}

void Include(MarkBox& box, double x, double y) {
    const double right = std::max(box.Right(), x), bottom = std::max(box.Bottom(), y);
    box.left = std::min(box.left, x);
    box.top = std::min(box.top, y);
    box.width = right - box.left;
    box.height = bottom - box.top;
}

void Include(MarkBox& box, const MarkBox& other) {
    Include(box, other.left, other.top);
    Include(box, other.Right(), other.Bottom());
}

}  // namespace

WayOpenings WayOpeningsOf(const MazeGraph& g) {
    WayOpenings openings;
    openings.width = g.Shape().width;
    openings.height = g.Shape().height;
    if (g.entranceWall) openings.entrance = OpeningOf(g, *g.entranceWall, g.Shape().entranceWalls);
    openings.exit = g.exitWall ? OpeningOf(g, *g.exitWall, g.Shape().exitWalls) : InsideOpening(g);
    return openings;
}

WayMarks PlaceWayMarks(const WayOpenings& openings, const MarkPlacement& placement,
                       const MarkStyle& style) {
    WayMarks marks;
    marks.start = OutsideMark(openings.entrance, placement, style, true, style.startWidth);
    marks.finish = openings.exit.inside
                       ? InsideMark(openings.exit, placement, style, style.finishWidth)
                       : OutsideMark(openings.exit, placement, style, false, style.finishWidth);
    if (openings.exit.inside && marks.finish.typeShare < style.leastInsideShare) {
        const Point corner = placement.At({openings.width, openings.height});
        const double below =
            std::max(corner.y + style.pen / 2, MarksExtent(marks, style.pen).Bottom());
        MoveWordOut(marks.finish, openings.exit, placement, style, style.finishWidth, below,
                    placement.At({openings.width / 2, 0}).x);
    }
    return marks;
}

MarkBox MarksExtent(const WayMarks& marks, double pen) {
    MarkBox box = marks.start.word;
    for (const WayMark* mark : {&marks.start, &marks.finish}) {
        Include(box, mark->word);
        if (const MarkDot& d = mark->beforeWord; d.radius > 0)
            Include(box,
                    {d.centre.x - d.radius, d.centre.y - d.radius, 2 * d.radius, 2 * d.radius});
        if (!mark->hasArrow) continue;
        const MarkArrow& a = mark->arrow;
        for (const Point p : {a.tail, a.tip, a.barbs[0], a.barbs[1]})
            Include(box, {p.x - pen / 2, p.y - pen / 2, pen, pen});
    }
    return box;
}

MarkBox MarkedExtent(const WayOpenings& openings, double scale, const MarkStyle& style) {
    MarkBox box{-style.pen / 2, -style.pen / 2, openings.width * scale + style.pen,
                openings.height * scale + style.pen};
    Include(box, MarksExtent(PlaceWayMarks(openings, {{0, 0}, scale}, style), style.pen));
    return box;
}

double FittingScale(const WayOpenings& openings, double width, double height,
                    const MarkStyle& style, double most) {
    const auto fits = [&](double scale) {
        const MarkBox box = MarkedExtent(openings, scale, style);
        return box.width <= width && box.height <= height;
    };
    if (fits(most)) return most;
    // The extent need not grow with the scale (marks on two sides may overlap at one scale and
    // not at a smaller one): scan down in small steps for a scale that fits, then halve the
    // interval between it and the step above, which does not, until they agree to a millionth.
    constexpr double kStep = 0.99;
    constexpr int kSteps = 700;
    double high = most, low = most * kStep;
    for (int i = 0; i < kSteps && !fits(low); ++i) high = low, low *= kStep;
    if (!fits(low)) return 0;
    constexpr int kHalvings = 20;
    for (int i = 0; i < kHalvings; ++i) {
        const double mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

}  // namespace qw::maze
