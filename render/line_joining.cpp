#include "render/line_joining.h"

#include "engine/maze_grid.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace qw {

namespace {

// A level or upright line as a range [from, to] along the line at `across` (y of a level line,
// x of an upright one), with the sort key worked out for it.
struct Run {
    int across;
    int from;
    int to;
    std::uint32_t key;
};

bool Before(const Run& a, const Run& b) {
    return a.across != b.across ? a.across < b.across : a.from < b.from;
}

// Digits of the radix sort: 2^11 counters stay in the first-level cache.
constexpr int kDigitBits = 11;
constexpr std::uint32_t kDigitMask = (1u << kDigitBits) - 1;
constexpr int kMaxDigits = (32 + kDigitBits - 1) / kDigitBits;

// Sorts by across, then from. The coordinates of a page span a few thousand units each way, so
// both fit one 32-bit key measured from their smallest values, and a radix sort by that key
// takes three linear passes where a comparison sort of a large maze's walls took most of the
// joining's time. Ranges too wide for the key fall back to the comparison sort.
void SortRuns(std::vector<Run>& runs) {
    if (runs.size() < 2) return;
    int minAcross = runs[0].across, maxAcross = minAcross;
    int minFrom = runs[0].from, maxFrom = minFrom;
    for (const Run& r : runs) {
        minAcross = std::min(minAcross, r.across);
        maxAcross = std::max(maxAcross, r.across);
        minFrom = std::min(minFrom, r.from);
        maxFrom = std::max(maxFrom, r.from);
    }
    const auto acrossSpan = static_cast<std::uint64_t>(std::int64_t{maxAcross} - minAcross);
    const auto fromSpan = static_cast<std::uint64_t>(std::int64_t{maxFrom} - minFrom);
    const int fromBits = std::bit_width(fromSpan);
    const int keyBits = std::bit_width(acrossSpan) + fromBits;
    if (keyBits > 32) {
        std::sort(runs.begin(), runs.end(), Before);
        return;
    }
    for (Run& r : runs)
        r.key = static_cast<std::uint32_t>(
            (static_cast<std::uint64_t>(std::int64_t{r.across} - minAcross) << fromBits) |
            static_cast<std::uint64_t>(std::int64_t{r.from} - minFrom));

    const int digits = (keyBits + kDigitBits - 1) / kDigitBits;
    std::vector<std::uint32_t> count(static_cast<std::size_t>(kMaxDigits) << kDigitBits, 0);
    for (const Run& r : runs)
        for (int d = 0; d < digits; ++d)
            ++count[(static_cast<std::size_t>(d) << kDigitBits) +
                    ((r.key >> (d * kDigitBits)) & kDigitMask)];
    std::vector<Run> scratch(runs.size());
    for (int d = 0; d < digits; ++d) {
        std::uint32_t* slot = &count[static_cast<std::size_t>(d) << kDigitBits];
        std::uint32_t next = 0;
        for (std::uint32_t k = 0; k <= kDigitMask; ++k) next += std::exchange(slot[k], next);
        for (const Run& r : runs) scratch[slot[(r.key >> (d * kDigitBits)) & kDigitMask]++] = r;
        runs.swap(scratch);
    }
}

// Sorts the runs and joins those on the same line whose ranges overlap or touch; appends the
// joined runs to `out` through `make`, which takes across, from and to.
template <class Make>
void JoinRuns(std::vector<Run>& runs, std::vector<LineSegment>& out, Make make) {
    SortRuns(runs);
    std::size_t i = 0;
    while (i < runs.size()) {
        Run joined = runs[i++];
        while (i < runs.size() && runs[i].across == joined.across && runs[i].from <= joined.to) {
            joined.to = std::max(joined.to, runs[i].to);
            ++i;
        }
        out.push_back(make(joined.across, joined.from, joined.to));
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
            level.push_back({l.y1, std::min(l.x1, l.x2), std::max(l.x1, l.x2), 0});
        else if (l.x1 == l.x2)
            upright.push_back({l.x1, std::min(l.y1, l.y2), std::max(l.y1, l.y2), 0});
        else
            lines[slanted++] = l;  // kept in order at the front
    }
    lines.resize(slanted);

    std::vector<LineSegment> out;
    out.reserve(level.size() + upright.size() + slanted);
    JoinRuns(level, out, [](int y, int x1, int x2) { return LineSegment{x1, y, x2, y}; });
    JoinRuns(upright, out, [](int x, int y1, int y2) { return LineSegment{x, y1, x, y2}; });
    out.insert(out.end(), lines.begin(), lines.end());
    return out;
}

std::vector<LineSegment> MazeWallRuns(const MazeGrid& grid, int x, int y, int w, int h) {
    const int rows = grid.rows();
    const int columns = grid.columns();
    std::vector<LineSegment> out;
    if (rows == 0 || columns == 0) return out;
    if (w <= 0 || h <= 0) {
        // Cells without width or height: walls of neighbours overlap in ways only the sort
        // sorts out.
        std::vector<LineSegment> walls;
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= columns; ++c) {
                const int left = x + (c - 1) * w;
                const int top = y + (r - 1) * h;
                const i16* cell = grid.Cell(r, c);
                if (cell[TopWall - 1] == 1) walls.push_back({left, top, left + w, top});
                if (cell[BottomWall - 1] == 1) walls.push_back({left, top + h, left + w, top + h});
                if (cell[RightWall - 1] == 1) walls.push_back({left + w, top, left + w, top + h});
                if (cell[LeftWall - 1] == 1) walls.push_back({left, top, left, top + h});
            }
        return JoinCollinearLines(std::move(walls));
    }
    // The wall between two cells shows where the flag of either is 1, as both are drawn. A run
    // of walls along one line of edges is one line: neighbouring walls touch.
    const auto scan = [&out](int count, auto wallAt, auto make) {
        int start = -1;
        for (int k = 0; k <= count; ++k) {
            const bool wall = k < count && wallAt(k);
            if (wall && start < 0) start = k;
            if (!wall && start >= 0) {
                out.push_back(make(start, k));
                start = -1;
            }
        }
    };
    for (int edge = 0; edge <= rows; ++edge) {
        const i16* above = edge >= 1 ? grid.Cell(edge, 1) : nullptr;
        const i16* below = edge < rows ? grid.Cell(edge + 1, 1) : nullptr;
        const int at = y + edge * h;
        scan(
            columns,
            [&](int k) {
                const auto cell = static_cast<std::size_t>(k) * kFlagCount;
                return (above && above[cell + BottomWall - 1] == 1) ||
                       (below && below[cell + TopWall - 1] == 1);
            },
            [&](int from, int to) {
                return LineSegment{x + from * w, at, x + to * w, at};
            });
    }
    for (int edge = 0; edge <= columns; ++edge) {
        const int at = x + edge * w;
        scan(
            rows,
            [&](int k) {
                return (edge >= 1 && grid.Get(RightWall, k + 1, edge) == 1) ||
                       (edge < columns && grid.Get(LeftWall, k + 1, edge + 1) == 1);
            },
            [&](int from, int to) {
                return LineSegment{at, y + from * h, at, y + to * h};
            });
    }
    return out;
}

}  // namespace qw
