// The marks of the way in and out on every shape, at every opening the shape may have and at
// cells from tiny to large: arrows on the openings' normals pointing in and out, words beside
// them, none of it meeting a wall, the other mark or, inside a round maze's centre, the route;
// and the room the maze and its marks take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <string>

#include "maze/carving.h"
#include "maze/other_shapes.h"
#include "maze/rectangle.h"
#include "maze/route.h"
#include "maze/way_marks.h"

namespace qw::maze {
namespace {

struct Field {
    std::string name;
    std::shared_ptr<const MazeShape> shape;
};

std::vector<Field> Fields() {
    return {{"rect 6x6", RectangleShape(6, 6)},
            {"rect 30x12", RectangleShape(30, 12)},
            {"hex 3x3", HexagonShape(3, 3)},
            {"hex 8x6", HexagonShape(8, 6)},
            {"hex 40x30", HexagonShape(40, 30)},
            {"triangle 5x3", TriangleShape(5, 3)},
            {"triangle 12x5", TriangleShape(12, 5)},
            {"triangle 60x40", TriangleShape(60, 40)},
            {"circle 1", CircleShape(1)},
            {"circle 5", CircleShape(5)},
            {"circle 20", CircleShape(20)}};
}

// The page's marks in twips: the arrow, its gaps, the pen, and words of about 9-point type.
constexpr MarkStyle kStyle{360, 60, 20, 560, 620, 220};

using Polyline = std::vector<Point>;

double PointSegment(Point p, Point a, Point b) {
    const double vx = b.x - a.x, vy = b.y - a.y, len = vx * vx + vy * vy;
    const double t =
        len == 0 ? 0 : std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / len, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * vx, p.y - a.y - t * vy);
}

bool Cross(Point a, Point b, Point c, Point d) {
    const auto side = [](Point p, Point q, Point r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

double SegmentSegment(Point a, Point b, Point c, Point d) {
    if (Cross(a, b, c, d)) return 0;
    return std::min({PointSegment(a, c, d), PointSegment(b, c, d), PointSegment(c, a, b),
                     PointSegment(d, a, b)});
}

double Apart(const Polyline& p, const Polyline& q) {
    double best = 1e18;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        for (std::size_t j = 0; j + 1 < q.size(); ++j)
            best = std::min(best, SegmentSegment(p[i], p[i + 1], q[j], q[j + 1]));
    return best;
}

bool InBox(Point p, const MarkBox& b) {
    return p.x > b.left && p.x < b.Right() && p.y > b.top && p.y < b.Bottom();
}

Polyline Outline(const MarkBox& b) {
    return {{b.left, b.top},
            {b.Right(), b.top},
            {b.Right(), b.Bottom()},
            {b.left, b.Bottom()},
            {b.left, b.top}};
}

// The distance between `line` and `box`: 0 when the line is inside it.
double FromBox(const Polyline& line, const MarkBox& box) {
    for (Point p : line)
        if (InBox(p, box)) return 0;
    return Apart(line, Outline(box));
}

Polyline ArrowLines(const MarkArrow& a) { return {a.tail, a.tip, a.barbs[0], a.tip, a.barbs[1]}; }

// A wall on the surface: its line, or its arc in short chords.
Polyline WallLine(const WallShape& s, const MarkPlacement& at) {
    if (!s.arc) return {at.At(s.from), at.At(s.to)};
    const double r = std::hypot(s.from.x - s.centre.x, s.from.y - s.centre.y);
    const double a = std::atan2(s.from.y - s.centre.y, s.from.x - s.centre.x);
    double b = std::atan2(s.to.y - s.centre.y, s.to.x - s.centre.x);
    while (b <= a) b += 2 * std::numbers::pi;
    Polyline line;
    constexpr int kChords = 16;
    for (int k = 0; k <= kChords; ++k) {
        const double t = a + (b - a) * k / kChords;
        line.push_back(at.At({s.centre.x + r * std::cos(t), s.centre.y + r * std::sin(t)}));
    }
    return line;
}

Point Unit(Point from, Point to) {
    const double l = std::hypot(to.x - from.x, to.y - from.y);
    return {(to.x - from.x) / l, (to.y - from.y) / l};
}

// Everything wrong with the marks of `g` at `scale` twips a unit; empty when all is well.
std::string MarkFaults(const MazeGraph& g, double scale) {
    const WayOpenings openings = WayOpeningsOf(g);
    const MarkPlacement at{{1000, 1000}, scale};
    const WayMarks marks = PlaceWayMarks(openings, at, kStyle);
    std::string faults;
    const auto fault = [&](const std::string& what) { faults += what + "; "; };

    // Each arrow on its wall's normal, outwards from the cell, its nearer end a gap off the
    // wall's middle: the start's head at that end, the finish's at the far one.
    const auto checkArrow = [&](const WayMark& mark, WallId w, bool into, const char* name) {
        const Wall& wall = g.WallAt(w);
        const Point mid = at.At(wall.shape.Middle());
        if (!mark.hasArrow) return fault(std::string(name) + " has no arrow");
        const Point head = into ? mark.arrow.tip : mark.arrow.tail;
        const Point tail = into ? mark.arrow.tail : mark.arrow.tip;
        if (std::abs(std::hypot(head.x - mid.x, head.y - mid.y) - kStyle.gap) > 1e-6)
            fault(std::string(name) + "'s arrow is not a gap off its opening");
        const Point out = Unit(head, tail);
        const Point cell = at.At(g.CellAt(wall.inside).centre);
        if (out.x * (mid.x - cell.x) + out.y * (mid.y - cell.y) <= 0)
            fault(std::string(name) + "'s arrow points into the cell from inside");
        if (wall.shape.arc) {
            const Point radial = Unit(at.At(wall.shape.centre), mid);
            if (std::abs(out.x * radial.y - out.y * radial.x) > 1e-9)
                fault(std::string(name) + "'s arrow is not radial");
        } else {
            const Point along = Unit(at.At(wall.shape.from), at.At(wall.shape.to));
            if (std::abs(out.x * along.x + out.y * along.y) > 1e-9)
                fault(std::string(name) + "'s arrow is not normal to its wall");
        }
        if (std::abs(std::hypot(head.x - tail.x, head.y - tail.y) - kStyle.arrow) > 1e-6)
            fault(std::string(name) + "'s arrow has the wrong length");
    };
    checkArrow(marks.start, *g.entranceWall, true, "start");
    if (g.exitWall) checkArrow(marks.finish, *g.exitWall, false, "finish");

    // Nothing of a mark comes within a pen of a wall, open or closed.
    std::vector<Polyline> walls;
    for (int w = 0; w < g.WallCount(); ++w)
        walls.push_back(WallLine(g.WallAt(static_cast<WallId>(w)).shape, at));
    for (const auto& [mark, name] : {std::pair{&marks.start, "start"}, {&marks.finish, "finish"}})
        for (std::size_t w = 0; w < walls.size(); ++w) {
            if (mark->hasArrow && Apart(ArrowLines(mark->arrow), walls[w]) < kStyle.pen)
                fault(std::string(name) + "'s arrow meets wall " + std::to_string(w));
            if (FromBox(walls[w], mark->word) < kStyle.pen / 2)
                fault(std::string(name) + "'s word meets wall " + std::to_string(w));
        }
    // Nor the other mark: the words apart, each clear of both arrows.
    const auto overlap = [](const MarkBox& a, const MarkBox& b) {
        return a.left < b.Right() && b.left < a.Right() && a.top < b.Bottom() && b.top < a.Bottom();
    };
    if (overlap(marks.start.word, marks.finish.word)) fault("the words overlap");
    for (const WayMark* word : {&marks.start, &marks.finish})
        for (const WayMark* arrow : {&marks.start, &marks.finish})
            if (arrow->hasArrow && FromBox(ArrowLines(arrow->arrow), word->word) < kStyle.pen / 2)
                fault("a word meets an arrow");

    if (!g.exitWall) {
        // The word inside the centre, whole, off the route's line to the centre, which is a
        // sixth of a unit wide, and its filling, which reaches a twelfth of a unit past it.
        if (marks.finish.hasArrow) fault("an arrow at the centre");
        if (scale >= 250 && marks.finish.typeShare <= 0.1) fault("the centre's word too small");
        const std::vector<CellId> route = FindRoute(g);
        const auto in = g.WallBetween(route[route.size() - 2], g.exit);
        const Polyline line{at.At(g.WallAt(*in).shape.Middle()), at.At(g.CellAt(g.exit).centre)};
        if (FromBox(line, marks.finish.word) < scale / 12)
            fault("the centre's word meets the route");
        // Nor the answer's room about the centre, where the route's filling stands.
        const Point centre = at.At(g.CellAt(g.exit).centre);
        const MarkBox& w = marks.finish.word;
        const double dx = std::max({w.left - centre.x, 0.0, centre.x - w.Right()});
        const double dy = std::max({w.top - centre.y, 0.0, centre.y - w.Bottom()});
        if (std::hypot(dx, dy) <= kInsideAnswerShare * openings.exit.radius * scale)
            fault("the centre's word meets the answer's room");
    }

    // The room of maze and marks holds them all; the fitting scale is the largest that fits.
    const MarkBox extent = MarkedExtent(openings, scale, kStyle);
    const MarkPlacement origin{{0, 0}, scale};
    const WayMarks atOrigin = PlaceWayMarks(openings, origin, kStyle);
    for (const WayMark* mark : {&atOrigin.start, &atOrigin.finish}) {
        for (Point p : Outline(mark->word))
            if (p.x < extent.left - 1e-6 || p.x > extent.Right() + 1e-6 ||
                p.y < extent.top - 1e-6 || p.y > extent.Bottom() + 1e-6)
                fault("a word outside the marked extent");
    }
    // In a room a little larger than the extent: as large a scale or larger, and it fits.
    constexpr double kRoomer = 1.03;
    const double width = kRoomer * extent.width, height = kRoomer * extent.height;
    const double fitted = FittingScale(openings, width, height, kStyle, 2 * scale);
    const MarkBox refitted = MarkedExtent(openings, fitted, kStyle);
    if (fitted < scale || refitted.width > width || refitted.height > height)
        fault("the fitting scale " + std::to_string(fitted) + " for " + std::to_string(scale));
    return faults;
}

TEST(WayMarks, StandOnTheOpeningsNormalsClearOfWallsAtEveryOpening) {
    for (const Field& f : Fields()) {
        MazeGraph g(f.shape);
        MazeRandom random(7);
        Carve(g, Carver::Backtracker, random);
        const bool round = f.shape->exitWalls.empty();
        const auto openWays = [&](WallId in, std::optional<WallId> out) {
            MazeGraph m = g;
            m.OpenWays(in, out, out ? m.WallAt(*out).inside : static_cast<CellId>(0));
            return m;
        };
        const std::optional<WallId> someExit =
            round ? std::nullopt : std::optional(f.shape->exitWalls.back());
        for (const double scale : {60.0, 250.0, 1000.0, 3000.0}) {
            for (WallId in : f.shape->entranceWalls) {
                const std::string faults = MarkFaults(openWays(in, someExit), scale);
                EXPECT_EQ(faults, "") << f.name << " entrance " << Index(in) << " at " << scale;
            }
            for (WallId out : f.shape->exitWalls) {
                const std::string faults =
                    MarkFaults(openWays(f.shape->entranceWalls.front(), out), scale);
                EXPECT_EQ(faults, "") << f.name << " exit " << Index(out) << " at " << scale;
            }
        }
    }
}

TEST(WayMarks, TheCentresWordTakesTheHalfTheRouteDoesNotComeThrough) {
    // Every way into the centre disc: its six walls, each the route's last step in some maze.
    const auto shape = CircleShape(3);
    std::set<std::pair<int, bool>> seen;
    for (std::uint64_t seed = 1; seed < 200 && seen.size() < 6; ++seed) {
        MazeGraph g(shape);
        MazeRandom random(seed);
        Carve(g, Carver::Wilson, random);
        g.OpenWays(shape->entranceWalls[seed % shape->entranceWalls.size()], std::nullopt,
                   static_cast<CellId>(0));
        const std::vector<CellId> route = FindRoute(g);
        const WallId in = *g.WallBetween(route[route.size() - 2], g.exit);
        const WayOpenings openings = WayOpeningsOf(g);
        ASSERT_TRUE(openings.exit.inside);
        EXPECT_DOUBLE_EQ(openings.exit.radius, 1);
        const bool routeBelow = g.WallAt(in).shape.Middle().y > g.CellAt(g.exit).centre.y;
        EXPECT_EQ(openings.exit.outward.y, routeBelow ? -1 : 1) << "seed " << seed;
        seen.insert({static_cast<int>(Index(in)), routeBelow});
        EXPECT_EQ(MarkFaults(g, 300), "") << "seed " << seed;
    }
    EXPECT_EQ(seen.size(), 6u) << "not every way into the centre was tried";
}

TEST(WayMarks, ARectanglesWordsStandUnderItsLevelArrows) {
    MazeGraph g = RectangleGraph(10, 8);
    MazeRandom random(3);
    Carve(g, Carver::Kruskal, random);
    OpenRectangleBorder(g, 2, 5);
    const WayOpenings openings = WayOpeningsOf(g);
    EXPECT_TRUE(openings.entrance.straightBorder);
    EXPECT_TRUE(openings.exit.straightBorder);
    const WayMarks marks = PlaceWayMarks(openings, {{100, 200}, 500}, kStyle);
    // The entrance's middle is at (100, 200 + 2.5 * 500), the exit's at (100 + 10 * 500, ...).
    EXPECT_EQ(marks.start.arrow.tail.x, 100 - 60 - 360);
    EXPECT_EQ(marks.start.arrow.tip.x, 100 - 60);
    EXPECT_EQ(marks.start.arrow.tip.y, 200 + 2.5 * 500);
    EXPECT_EQ(marks.start.word.Right(), 100 - 60);
    // Under the head's lower stroke, which spreads 0.18 of the arrow.
    EXPECT_DOUBLE_EQ(marks.start.word.top, 200 + 2.5 * 500 + 0.18 * 360 + kStyle.pen);
    EXPECT_EQ(marks.finish.arrow.tail.x, 5100 + 60);
    EXPECT_EQ(marks.finish.arrow.tip.x, 5100 + 60 + 360);
    EXPECT_EQ(marks.finish.word.left, 5100 + 60);
    EXPECT_DOUBLE_EQ(marks.finish.word.top, 200 + 5.5 * 500 + 0.18 * 360 + kStyle.pen);
    // A word wider than the room beside the maze is made smaller to fit it, flush as before.
    MarkStyle narrow = kStyle;
    narrow.wordRoom = 400;
    const WayMarks fitted = PlaceWayMarks(openings, {{100, 200}, 500}, narrow);
    EXPECT_DOUBLE_EQ(fitted.start.typeShare, 400.0 / 560);
    EXPECT_DOUBLE_EQ(fitted.start.word.width, 400);
    EXPECT_DOUBLE_EQ(fitted.start.word.Right(), 100 - 60);
    EXPECT_DOUBLE_EQ(fitted.finish.word.width, 400);
    EXPECT_DOUBLE_EQ(fitted.finish.word.height, 220 * 400.0 / 620);
    EXPECT_DOUBLE_EQ(PlaceWayMarks(openings, {{100, 200}, 500}, kStyle).start.typeShare, 1);
    // A hexagon's side is not straight: its words stand beyond the arrows.
    MazeGraph hex(HexagonShape(5, 5));
    hex.OpenWays(hex.Shape().entranceWalls[1], hex.Shape().exitWalls[1],
                 hex.WallAt(hex.Shape().exitWalls[1]).inside);
    EXPECT_FALSE(WayOpeningsOf(hex).entrance.straightBorder);
}

TEST(WayMarks, ACentreTooSmallForItsWordHoldsADotAndTheWordStandsUnderTheMaze) {
    // The page's marks with words no smaller than two thirds of their type.
    MarkStyle style = kStyle;
    style.leastInsideShare = 2.0 / 3;
    for (const int rings : {5, 20, 40}) {
        const auto shape = CircleShape(rings);
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            MazeGraph g(shape);
            MazeRandom random(seed);
            Carve(g, Carver::Backtracker, random);
            g.OpenWays(shape->entranceWalls[seed % shape->entranceWalls.size()], std::nullopt,
                       static_cast<CellId>(0));
            const WayOpenings openings = WayOpeningsOf(g);
            for (const double scale : {100.0, 200.0, 1000.0}) {
                const std::string what = std::to_string(rings) + " rings, seed " +
                                         std::to_string(seed) + " at " + std::to_string(scale);
                const MarkPlacement at{{1000, 1000}, scale};
                const WayMarks plain = PlaceWayMarks(openings, at, kStyle);
                const WayMarks marks = PlaceWayMarks(openings, at, style);
                const WayMark& finish = marks.finish;
                if (plain.finish.typeShare >= style.leastInsideShare) {
                    // Large enough: the word within the centre as without the least share.
                    EXPECT_EQ(finish.inCell.radius, 0) << what;
                    EXPECT_EQ(finish.beforeWord.radius, 0) << what;
                    EXPECT_EQ(finish.typeShare, plain.finish.typeShare) << what;
                    EXPECT_EQ(finish.word.top, plain.finish.word.top) << what;
                    continue;
                }
                EXPECT_EQ(finish.typeShare, 1) << what;
                // The dot within the centre disc, a pen clear of its wall, beyond the answer's
                // room and the route's line into the centre.
                const Point centre = at.At(openings.exit.at);
                const MarkDot& dot = finish.inCell;
                ASSERT_GT(dot.radius, 0) << what;
                const double off = std::hypot(dot.centre.x - centre.x, dot.centre.y - centre.y);
                EXPECT_LE(off + dot.radius, openings.exit.radius * scale - style.pen) << what;
                EXPECT_GT(off - dot.radius, kInsideAnswerShare * openings.exit.radius * scale)
                    << what;
                const std::vector<CellId> route = FindRoute(g);
                const auto in = g.WallBetween(route[route.size() - 2], g.exit);
                EXPECT_GT(PointSegment(dot.centre, at.At(g.WallAt(*in).shape.Middle()), centre),
                          dot.radius + scale / 12)
                    << what;
                // The word at its full type under the maze and the start's mark, after its dot.
                const double mazeBottom = at.At({0, openings.height}).y + style.pen / 2;
                const MarkBox startBox = MarksExtent(plain, style.pen);
                EXPECT_GE(finish.word.top, std::max(mazeBottom, startBox.Bottom())) << what;
                EXPECT_DOUBLE_EQ(finish.word.width, style.finishWidth) << what;
                EXPECT_DOUBLE_EQ(finish.word.height, style.wordHeight) << what;
                const MarkDot& before = finish.beforeWord;
                ASSERT_GT(before.radius, 0) << what;
                EXPECT_LT(before.centre.x + before.radius, finish.word.left) << what;
                EXPECT_GT(before.centre.y, finish.word.top) << what;
                EXPECT_LT(before.centre.y, finish.word.Bottom()) << what;
                EXPECT_GT(before.centre.y - before.radius, mazeBottom) << what;
                // Under the maze's middle, within the room that the maze and its marks take.
                const double middle = at.At({openings.width / 2, 0}).x;
                EXPECT_NEAR((before.centre.x - before.radius + finish.word.Right()) / 2, middle,
                            1e-6)
                    << what;
                const MarkBox extent = MarkedExtent(openings, scale, style);
                EXPECT_GE(extent.Bottom() + at.offset.y + 1e-6, finish.word.Bottom()) << what;
                const double fitted =
                    FittingScale(openings, extent.width, extent.height, style, 2 * scale);
                const MarkBox refitted = MarkedExtent(openings, fitted, style);
                EXPECT_LE(refitted.width, extent.width) << what;
                EXPECT_LE(refitted.height, extent.height) << what;
            }
        }
    }
}

}  // namespace
}  // namespace qw::maze
