/*
 * Sorts the closed walls into groups that share a line or a circle, reduces each wall to an
 * interval along it, merges the intervals that touch and turns the results back into points. Lines
 * come out before arcs, each in the order of their map keys.
 */
#include "maze/wall_runs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

namespace qw::maze {

namespace {

// Places and angles closer than this are the same.
constexpr double kTouching = 1e-6;
constexpr double kTurn = 2 * std::numbers::pi;

// Rounds to whole steps of kTouching, so that values differing by rounding error can serve as
// equal map keys.
long long Grain(double v) { return std::llround(v / kTouching); }

// A wall on a line, as the distances along the line's direction where it begins and ends.
struct Span {
    // For walls on a circle these are angles in radians.
    double lo;
    double hi;
};

// Sorted by start, a span can only touch the last merged one. The max keeps a long span's end when
// a shorter one lies within it: 0 to 5 and 1 to 2 give 0 to 5.
void AddMerged(std::vector<Span>& spans, std::vector<Span>& merged) {
    std::sort(spans.begin(), spans.end(), [](Span a, Span b) { return a.lo < b.lo; });
    for (const Span& s : spans) {
        if (!merged.empty() && s.lo <= merged.back().hi + kTouching)
            merged.back().hi = std::max(merged.back().hi, s.hi);
        else
            merged.push_back(s);
    }
}

}  // namespace

std::vector<WallRun> JoinedWallRuns(const MazeGraph& g) {
    // Lines by direction and distance from the origin; arcs by centre and radius.
    using LineKey = std::tuple<long long, long long>;
    using ArcKey = std::tuple<long long, long long, long long>;
    struct LineGroup {
        double ux, uy, offset;
        std::vector<Span> spans;
    };
    struct ArcGroup {
        Point centre;
        double radius;
        std::vector<Span> spans;
    };
    std::map<LineKey, LineGroup> lines;
    std::map<ArcKey, ArcGroup> arcs;
    for (int i = 0; i < g.WallCount(); ++i) {
        const auto w = static_cast<WallId>(i);
        if (g.IsOpen(w)) continue;
        const WallShape& s = g.WallAt(w).shape;
        if (s.arc) {
            const double radius = std::hypot(s.from.x - s.centre.x, s.from.y - s.centre.y);
            double start = std::atan2(s.from.y - s.centre.y, s.from.x - s.centre.x);
            // Brings the start into one turn from 0; the slack keeps an angle a hair below 0 from
            // jumping to nearly a full turn, away from its neighbours.
            if (start < -kTouching) start += kTurn;
            // The arc runs from `from` to `to` with growing angle. From 3/2 pi to 0 the difference
            // is -3/2 pi, and one turn added makes it pi/2; equal ends become a whole circle.
            double sweep = std::atan2(s.to.y - s.centre.y, s.to.x - s.centre.x) - start;
            while (sweep <= kTouching) sweep += kTurn;
            ArcGroup& group = arcs[{Grain(s.centre.x), Grain(s.centre.y), Grain(radius)}];
            group.centre = s.centre;
            group.radius = radius;
            group.spans.push_back({start, start + sweep});
            continue;
        }
        double dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
        const double length = std::hypot(dx, dy);
        dx /= length;
        dy /= length;
        // One direction for both ways along a line.
        if (dx < -kTouching || (std::abs(dx) <= kTouching && dy < 0)) {
            dx = -dx;
            dy = -dy;
        }
        // The signed distance from the origin along the normal (-dy, dx), the same for each point
        // of the line: the upright line x = 3 has direction (0, 1) and offset -3.
        const double offset = -dy * s.from.x + dx * s.from.y;
        LineGroup& group = lines[{Grain(std::atan2(dy, dx)), Grain(offset)}];
        group.ux = dx;
        group.uy = dy;
        group.offset = offset;
        const double a = dx * s.from.x + dy * s.from.y, b = dx * s.to.x + dy * s.to.y;
        group.spans.push_back({std::min(a, b), std::max(a, b)});
    }

    std::vector<WallRun> runs;
    for (auto& [key, group] : lines) {
        std::vector<Span> merged;
        AddMerged(group.spans, merged);
        // Inverts the projection: t along the direction plus the offset along the normal.
        const auto at = [&](double t) {
            return Point{group.ux * t - group.uy * group.offset,
                         group.uy * t + group.ux * group.offset};
        };
        for (const Span& s : merged) runs.push_back({at(s.lo), at(s.hi), false, {}, 0, 0, 0});
    }
    for (auto& [key, group] : arcs) {
        std::vector<Span> merged;
        AddMerged(group.spans, merged);
        // An arc that ends where the first one begins, a turn later, is the same run.
        if (merged.size() > 1 && merged.back().hi + kTouching >= merged.front().lo + kTurn) {
            // Starting the first arc a turn earlier joins the two across angle 0, so a run's start
            // may be negative: 0 to 1 and 5 to 2 pi become 5 - 2 pi to 1.
            merged.front().lo = merged.back().lo - kTurn;
            merged.pop_back();
        }
        const auto at = [&](double angle) {
            return Point{group.centre.x + group.radius * std::cos(angle),
                         group.centre.y + group.radius * std::sin(angle)};
        };
        for (const Span& s : merged)
            runs.push_back({at(s.lo), at(s.hi), true, group.centre, group.radius, s.lo,
                            std::min(s.hi, s.lo + kTurn)});
    }
    return runs;
}

}  // namespace qw::maze
