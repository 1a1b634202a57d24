#include "render/line_joining.h"

#include <algorithm>
#include <cstddef>
#include <tuple>
#include <utility>

namespace qw {

namespace {

// A level or upright line as a range [from, to] along the line at `across` (y of a level line,
// x of an upright one).
struct Run {
    int across;
    int from;
    int to;
};

// Sorts the runs and joins those on the same line whose ranges overlap or touch; appends the
// joined runs to `out` through `make`.
template <class Make>
void JoinRuns(std::vector<Run>& runs, std::vector<LineSegment>& out, Make make) {
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return std::tie(a.across, a.from) < std::tie(b.across, b.from);
    });
    std::size_t i = 0;
    while (i < runs.size()) {
        Run joined = runs[i++];
        while (i < runs.size() && runs[i].across == joined.across && runs[i].from <= joined.to) {
            joined.to = std::max(joined.to, runs[i].to);
            ++i;
        }
        out.push_back(make(joined));
    }
}

}  // namespace

std::vector<LineSegment> JoinCollinearLines(std::vector<LineSegment> lines) {
    std::vector<Run> level;
    std::vector<Run> upright;
    level.reserve(lines.size());
    upright.reserve(lines.size());
    std::size_t slanted = 0;
    for (const LineSegment& l : lines) {
        if (l.y1 == l.y2)
            level.push_back({l.y1, std::min(l.x1, l.x2), std::max(l.x1, l.x2)});
        else if (l.x1 == l.x2)
            upright.push_back({l.x1, std::min(l.y1, l.y2), std::max(l.y1, l.y2)});
        else
            lines[slanted++] = l;  // kept in order at the front
    }
    lines.resize(slanted);

    std::vector<LineSegment> out;
    out.reserve(level.size() + upright.size() + slanted);
    JoinRuns(level, out, [](const Run& r) {
        return LineSegment{r.from, r.across, r.to, r.across};
    });
    JoinRuns(upright, out, [](const Run& r) {
        return LineSegment{r.across, r.from, r.across, r.to};
    });
    out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

}  // namespace qw
