/*
 * Carves a spanning tree into a maze graph by one of seven algorithms, chosen in Carve. Four of
 * them walk a flat copy of the neighbour lists (Adjacency) and draw their steps through
 * PickNeighbour or directly; Kruskal works on the list of walls, and Eller and Sidewinder on
 * columns and rows through OpenBetween. None of them asks whether a wall is already open: each
 * keeps its own record of what is joined, so the walls must all be closed at the start. The graph
 * must be connected and have at least one cell. The order of the random draws is part of the
 * result, so reordering, adding or dropping one changes the maze a given seed yields.
 */
#include "maze/carving.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>
#include <vector>

namespace qw::maze {

namespace {

// Every cell's neighbours and the walls to them, in one array: the cells' lists one after the
// other, so that the carvers walk the graph without chasing a list per cell.
struct Adjacency {
    struct Step {
        WallId wall;
        CellId cell;
    };
    // One entry more than there are cells. With 2, 3 and 2 neighbours it holds 0, 2, 5, 7, and the
    // steps of cell 1 are those from 2 up to but not including 5.
    std::vector<int> first;  // [cell] .. [cell + 1] index `steps`
    // Not changed after construction, so the carvers may hold pointers into it for as long as the
    // Adjacency lives.
    std::vector<Step> steps;

    explicit Adjacency(const MazeGraph& g) {
        first.reserve(static_cast<std::size_t>(g.CellCount()) + 1);
        for (int i = 0; i < g.CellCount(); ++i) {
            first.push_back(static_cast<int>(steps.size()));
            g.EachNeighbour(static_cast<CellId>(i), [&](WallId w, CellId n) {
                steps.push_back({w, n});
            });
        }
        // The end of the last cell's list, which end() and Count() read at [cell + 1].
        first.push_back(static_cast<int>(steps.size()));
    }
    const Step* begin(CellId c) const { return steps.data() + first[Index(c)]; }
    const Step* end(CellId c) const { return steps.data() + first[Index(c) + 1]; }
    int Count(CellId c) const { return first[Index(c) + 1] - first[Index(c)]; }
};

CellId RandomCell(const MazeGraph& g, MazeRandom& random) {
    return static_cast<CellId>(random.Below(static_cast<std::uint32_t>(g.CellCount())));
}

// Picks one of the neighbours of `c` for which `take` holds, each equally likely; null for none.
template <class Take>
const Adjacency::Step* PickNeighbour(const Adjacency& a, CellId c, MazeRandom& random, Take take) {
    const Adjacency::Step* chosen[16];
    std::vector<const Adjacency::Step*> many;
    int n = 0;
    // Decided by all the neighbours, not just those taken, so the fixed array cannot overflow; the
    // vector allocates only for cells with more than 16.
    const bool small = a.Count(c) <= 16;
    for (const Adjacency::Step* s = a.begin(c); s != a.end(c); ++s) {
        if (!take(s->cell)) continue;
        if (small)
            chosen[n] = s;
        else
            many.push_back(s);
        ++n;
    }
    // Returns before any draw, so a cell without a candidate uses up no random number.
    if (n == 0) return nullptr;
    const auto k = random.Below(static_cast<std::uint32_t>(n));
    return small ? chosen[k] : many[k];
}

// The stack is the path from the start to the current cell. A cell is marked when pushed and so is
// pushed once, which keeps the stack within the reserved size.
void CarveBacktracker(MazeGraph& g, MazeRandom& random) {
    const Adjacency a(g);
    std::vector<char> seen(static_cast<std::size_t>(g.CellCount()), 0);
    std::vector<CellId> stack;
    stack.reserve(static_cast<std::size_t>(g.CellCount()));
    const CellId start = RandomCell(g, random);
    seen[Index(start)] = 1;
    stack.push_back(start);
    while (!stack.empty()) {
        const auto* next =
            PickNeighbour(a, stack.back(), random, [&](CellId n) { return !seen[Index(n)]; });
        if (!next) {
            // A dead end: the cell before it is tried again for other unseen neighbours.
            stack.pop_back();
            continue;
        }
        g.Open(next->wall);
        seen[Index(next->cell)] = 1;
        stack.push_back(next->cell);
    }
}

void CarvePrim(MazeGraph& g, MazeRandom& random) {
    const Adjacency a(g);
    // A cell only moves forward through these states: not touched yet, waiting in `edge`, part of
    // the maze.
    enum : char { kOutside, kEdge, kInside };
    std::vector<char> state(static_cast<std::size_t>(g.CellCount()), kOutside);
    std::vector<CellId> edge;
    const auto take = [&](CellId c) {
        state[Index(c)] = kInside;
        for (const auto* s = a.begin(c); s != a.end(c); ++s)
            if (state[Index(s->cell)] == kOutside) {
                // Marking the cell here keeps it from entering `edge` twice when several of its
                // neighbours are taken.
                state[Index(s->cell)] = kEdge;
                edge.push_back(s->cell);
            }
    };
    take(RandomCell(g, random));
    while (!edge.empty()) {
        const auto k = random.Below(static_cast<std::uint32_t>(edge.size()));
        const CellId c = edge[k];
        // Filling the gap with the last entry removes the cell without shifting the rest.
        edge[k] = edge.back();
        edge.pop_back();
        // Never null: a cell gets into `edge` only when a neighbour is taken, and a taken cell
        // stays inside.
        const auto* join =
            PickNeighbour(a, c, random, [&](CellId n) { return state[Index(n)] == kInside; });
        g.Open(join->wall);
        take(c);
    }
}

// A forest in one array: each element points to its parent, and a root to itself. Two elements are
// in one set when they have the same root.
class DisjointSets {
  public:
    explicit DisjointSets(int n) : parent_(static_cast<std::size_t>(n)) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    int Find(int x) {
        while (parent_[static_cast<std::size_t>(x)] != x) {
            int& p = parent_[static_cast<std::size_t>(x)];
            // Points x at its grandparent, which shortens the path for later calls. With 3 -> 2 ->
            // 1 -> 0, Find(3) sets the parent of 3 to 1, goes on to 1 and then to 0.
            p = parent_[static_cast<std::size_t>(p)];
            x = p;
        }
        return x;
    }
    // Joins the sets of a and b; false when they were one already.
    bool Join(int a, int b) {
        a = Find(a);
        b = Find(b);
        if (a == b) return false;
        // The higher root goes under the lower, so a parent is never greater than its child and no
        // cycle can form.
        parent_[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
        return true;
    }

  private:
    std::vector<int> parent_;
};

void CarveKruskal(MazeGraph& g, MazeRandom& random) {
    std::vector<WallId> inner;
    // Walls with no cell beyond them are left out, so the outer border is never opened.
    for (int i = 0; i < g.WallCount(); ++i)
        if (g.WallAt(static_cast<WallId>(i)).beyond) inner.push_back(static_cast<WallId>(i));
    // A Fisher-Yates shuffle: the last of the first i walls changes places with one of those i,
    // itself included.
    for (std::size_t i = inner.size(); i > 1; --i)
        std::swap(inner[i - 1], inner[random.Below(static_cast<std::uint32_t>(i))]);
    DisjointSets sets(g.CellCount());
    int joined = 0;
    for (WallId w : inner) {
        const Wall& wall = g.WallAt(w);
        // Both sides are joined already, so opening this wall would make a second way between
        // them.
        if (!sets.Join(static_cast<int>(wall.inside), static_cast<int>(*wall.beyond))) continue;
        g.Open(w);
        // A spanning tree has one wall fewer than cells: a 3 by 3 grid of squares has 12 inner
        // walls, of which 8 are opened.
        if (++joined == g.CellCount() - 1) break;
    }
}

void CarveWilson(MazeGraph& g, MazeRandom& random) {
    const Adjacency a(g);
    const auto n = static_cast<std::size_t>(g.CellCount());
    std::vector<char> inTree(n, 0);
    // The step each cell of the walk left by last: loops erase themselves as it is overwritten.
    std::vector<const Adjacency::Step*> left(n, nullptr);
    // The first walk needs a cell to end at; without this one it would never stop.
    inTree[Index(RandomCell(g, random))] = 1;
    for (std::size_t i = 0; i < n; ++i) {
        if (inTree[i]) continue;
        // Walks at random until it meets the tree, opening nothing yet. For 5, 6, 7, 6, 2 with 2
        // in the tree, the step from 6 to 7 is replaced by the one to 2.
        for (auto c = static_cast<CellId>(i); !inTree[Index(c)];) {
            const auto k = random.Below(static_cast<std::uint32_t>(a.Count(c)));
            left[Index(c)] = a.begin(c) + k;
            c = left[Index(c)]->cell;
        }
        // Follows the last steps from the same start, here 5, 6, 2; cell 7 stays outside for a
        // later walk. Entries left from earlier walks do no harm, since every cell on this path
        // was given its step in the current one.
        for (auto c = static_cast<CellId>(i); !inTree[Index(c)]; c = left[Index(c)]->cell) {
            inTree[Index(c)] = 1;
            g.Open(left[Index(c)]->wall);
        }
    }
}

void CarveHuntAndKill(MazeGraph& g, MazeRandom& random) {
    const Adjacency a(g);
    const auto n = static_cast<std::size_t>(g.CellCount());
    std::vector<char> seen(n, 0);
    CellId here = RandomCell(g, random);
    seen[Index(here)] = 1;
    std::size_t reached = 1;
    // Every cell before this one is carved: the hunt starts here.
    std::size_t firstUnseen = 0;
    while (reached < n) {
        const auto* next =
            PickNeighbour(a, here, random, [&](CellId c) { return !seen[Index(c)]; });
        if (!next) {
            // The hunt: the first cell not carved that has a carved neighbour, joined to one of
            // those at random.
            while (seen[firstUnseen]) ++firstUnseen;
            // Cells are never unmarked, so the search need not go back before firstUnseen.
            for (std::size_t i = firstUnseen; i < n; ++i) {
                if (seen[i]) continue;
                next = PickNeighbour(a, static_cast<CellId>(i), random,
                                     [&](CellId c) { return seen[Index(c)] != 0; });
                if (next) {
                    g.Open(next->wall);
                    here = static_cast<CellId>(i);
                    break;
                }
            }
            // In a connected graph some unseen cell always borders a seen one while any are left.
            assert(next);
            seen[Index(here)] = 1;
            ++reached;
            continue;
        }
        g.Open(next->wall);
        here = next->cell;
        seen[Index(here)] = 1;
        ++reached;
    }
}

// The two cells must exist and share a wall; both lookups are dereferenced unchecked.
void OpenBetween(MazeGraph& g, int column, int row, int toColumn, int toRow) {
    const auto w = g.WallBetween(*g.CellInRows(column, row), *g.CellInRows(toColumn, toRow));
    assert(w);
    g.Open(*w);
}

// Cells of the current row with equal numbers in `set` are already connected through the part
// carved so far. Only that row is kept, so each set must be carried down before the row is left.
void CarveEller(MazeGraph& g, MazeRandom& random) {
    const int columns = g.Columns();
    std::vector<int> set(static_cast<std::size_t>(columns));
    int nextSet = 0;
    for (int& s : set) s = nextSet++;
    const auto at = [&](int c) -> int& { return set[static_cast<std::size_t>(c)]; };
    std::vector<std::pair<int, int>> members;  // (set, column)
    for (int r = 0; r < g.Rows(); ++r) {
        const bool last = r == g.Rows() - 1;
        for (int c = 0; c + 1 < columns; ++c) {
            // Equal sets are skipped because joining them would close a loop. The last row joins
            // all that still differ, since no later row can.
            if (at(c) == at(c + 1) || !(last || random.Coin())) continue;
            OpenBetween(g, c, r, c + 1, r);
            // Copied, because the loop below overwrites at(c + 1) too. Joining the first two
            // columns of 0 1 1 3 gives 0 0 0 3.
            const int old = at(c + 1);
            for (int& s : set)
                if (s == old) s = at(c);
        }
        if (last) break;
        // Each set goes down at least once; its other cells go down or not at random.
        members.clear();
        for (int c = 0; c < columns; ++c) members.push_back({at(c), c});
        // Brings the columns of each set together, so that the range i to j below is one set.
        std::sort(members.begin(), members.end());
        std::vector<int> below(static_cast<std::size_t>(columns), -1);
        for (std::size_t i = 0; i < members.size();) {
            std::size_t j = i;
            bool any = false;
            while (j < members.size() && members[j].first == members[i].first) {
                if (random.Coin()) {
                    below[static_cast<std::size_t>(members[j].second)] = members[j].first;
                    any = true;
                }
                ++j;
            }
            // A set with no way down would be cut off from the rest. For sets 0 0 1 the first
            // range is 0 to 2, and one of its two columns is chosen.
            if (!any) {
                const auto& m = members[i + random.Below(static_cast<std::uint32_t>(j - i))];
                below[static_cast<std::size_t>(m.second)] = m.first;
            }
            i = j;
        }
        for (int c = 0; c < columns; ++c) {
            const int b = below[static_cast<std::size_t>(c)];
            if (b >= 0) OpenBetween(g, c, r, c, r + 1);
            // A cell opened from above keeps its set; a closed one gets a number never used
            // before, so it cannot be mistaken for a connected one.
            at(c) = b >= 0 ? b : nextSet++;
        }
    }
}

void CarveSidewinder(MazeGraph& g, MazeRandom& random) {
    // The top row has no row above to join, so it is opened from end to end first.
    for (int c = 0; c + 1 < g.Columns(); ++c) OpenBetween(g, c, 0, c + 1, 0);
    for (int r = 1; r < g.Rows(); ++r) {
        int runStart = 0;
        for (int c = 0; c < g.Columns(); ++c) {
            // No coin is tossed in the last column, where the run has to end.
            if (c + 1 < g.Columns() && random.Coin()) {
                OpenBetween(g, c, r, c + 1, r);
                continue;
            }
            // Any column of the run, equally likely: from runStart 2 to c 4, Below(3) adds 0, 1 or
            // 2. One opening per run joins it to the row above without making a loop.
            const int up =
                runStart +
                static_cast<int>(random.Below(static_cast<std::uint32_t>(c - runStart + 1)));
            OpenBetween(g, up, r, up, r - 1);
            runStart = c + 1;
        }
    }
}

}  // namespace

bool NeedsRows(Carver carver) { return carver == Carver::Eller || carver == Carver::Sidewinder; }

void Carve(MazeGraph& g, Carver carver, MazeRandom& random) {
    // The row carvers address cells by column and row alone, so the rows must cover the whole
    // graph.
    assert(!NeedsRows(carver) || g.Columns() * g.Rows() == g.CellCount());
    switch (carver) {
        case Carver::Backtracker:
            return CarveBacktracker(g, random);
        case Carver::Prim:
            return CarvePrim(g, random);
        case Carver::Kruskal:
            return CarveKruskal(g, random);
        case Carver::Wilson:
            return CarveWilson(g, random);
        case Carver::HuntAndKill:
            return CarveHuntAndKill(g, random);
        case Carver::Eller:
            return CarveEller(g, random);
        case Carver::Sidewinder:
            return CarveSidewinder(g, random);
    }
}

}  // namespace qw::maze
