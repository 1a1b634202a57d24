// How far apart quirkwall-make's levels of difficulty are for those who solve them: for each
// shape, size and kind asked, the mazes of each level that quirkwall-make would take from
// successive seeds, each solved by random walks and by a wall-follower, with the median and
// quartiles of their steps per level. The levels are apart when the medians rise from easy to
// hard and no level's quartile range reaches into the next one's.
//
//   quirkwall_level_steps [--mazes N] [--walks N] [SHAPE SIZE KIND]...
//
// SIZE is WxH, or a circle's rings; without cases it measures the default table below.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/maze_kinds.h"
#include "cli/maze_sheet.h"
#include "maze/difficulty.h"
#include "maze/measures.h"
#include "maze/route.h"
#include "maze/solver_runs.h"

namespace {

using namespace qw;

struct Case {
    cli::MazeShapeKind shape;
    int columns;
    int rows;
    cli::MazeKind kind;
};

// A small and a middle size of each shape, in the kind each shape is made with by default, and
// the kind that makes every maze equally likely.
std::vector<Case> DefaultCases() {
    using cli::MazeKind;
    using cli::MazeShapeKind;
    std::vector<Case> cases;
    for (MazeKind kind : {MazeKind::Backtracker, MazeKind::Wilson}) {
        cases.push_back({MazeShapeKind::Hex, 12, 12, kind});
        cases.push_back({MazeShapeKind::Hex, 30, 30, kind});
        cases.push_back({MazeShapeKind::Triangle, 24, 12, kind});
        cases.push_back({MazeShapeKind::Triangle, 60, 30, kind});
        cases.push_back({MazeShapeKind::Circle, 8, 8, kind});
        cases.push_back({MazeShapeKind::Circle, 20, 20, kind});
        cases.push_back({MazeShapeKind::Rect, 25, 25, kind});
        cases.push_back({MazeShapeKind::Rect, 60, 60, kind});
    }
    return cases;
}

// The seeds the candidates of every level start from, past those the bands are read from.
constexpr std::uint64_t kFirstCandidate = 1000;

struct Figures {
    maze::Quartiles walk, follow;
};

bool Apart(const std::vector<Figures>& levels, maze::Quartiles Figures::*solver) {
    for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
        const maze::Quartiles& a = levels[k].*solver;
        const maze::Quartiles& b = levels[k + 1].*solver;
        if (!(a.median < b.median && a.high < b.low)) return false;
    }
    return true;
}

bool Measure(const Case& c, int mazes, int walks) {
    const cli::MazeRequest request{c.columns, c.rows, c.kind, c.shape};
    const auto make = [&](std::uint64_t seed) { return cli::MakeMaze(request, seed, false).graph; };
    const maze::LevelBands bands = maze::CalibrateBands(make);
    const std::string size = cli::ShapeOf(c.shape).rings
                                 ? std::to_string(c.columns) + " rings"
                                 : std::to_string(c.columns) + "x" + std::to_string(c.rows);
    std::printf(
        "%-8s %-9s %-13s bands: random walk easy below %.0f, medium %.0f to %.0f, hard above "
        "%.0f; wall-follower easy below %.0f, medium %.0f to %.0f, hard above %.0f\n",
        cli::ShapeOf(c.shape).name, size.c_str(), cli::KindName(c.kind), bands.wander[0],
        bands.wander[1], bands.wander[2], bands.wander[3], bands.follower[0], bands.follower[1],
        bands.follower[2], bands.follower[3]);
    std::vector<Figures> levels;
    for (maze::Difficulty level :
         {maze::Difficulty::Easy, maze::Difficulty::Medium, maze::Difficulty::Hard}) {
        std::vector<double> walkSteps, followSteps;
        maze::MazeRandom walker(99);
        std::uint64_t seed = kFirstCandidate;
        for (; static_cast<int>(walkSteps.size()) < mazes; ++seed) {
            const maze::MazeGraph g = make(seed);
            if (!maze::InLevel(bands, level, maze::Measure(g, maze::FindRoute(g)))) continue;
            walkSteps.push_back(maze::MeanRandomWalkSteps(g, walks, walker));
            followSteps.push_back(maze::WallFollowerSteps(g));
        }
        levels.push_back({maze::QuartilesOf(walkSteps), maze::QuartilesOf(followSteps)});
        const Figures& f = levels.back();
        std::printf(
            "%-8s %-9s %-13s %-6s random walk %8.0f [%8.0f %8.0f]  wall-follower %6.0f [%6.0f "
            "%6.0f]  (%llu candidates)\n",
            cli::ShapeOf(c.shape).name, size.c_str(), cli::KindName(c.kind),
            maze::DifficultyName(level), f.walk.median, f.walk.low, f.walk.high, f.follow.median,
            f.follow.low, f.follow.high, static_cast<unsigned long long>(seed - kFirstCandidate));
    }
    const bool apart = Apart(levels, &Figures::walk) && Apart(levels, &Figures::follow);
    std::printf("%-8s %-9s %-13s levels %s\n", cli::ShapeOf(c.shape).name, size.c_str(),
                cli::KindName(c.kind), apart ? "apart" : "NOT APART");
    std::fflush(stdout);
    return apart;
}

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr, "quirkwall_level_steps: %s\n", why);
    std::fprintf(stderr,
                 "usage: quirkwall_level_steps [--mazes N] [--walks N] [SHAPE SIZE KIND]...\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    int mazes = 40, walks = 30;
    std::vector<Case> cases;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--mazes" || a == "--walks") && i + 1 < argc) {
            (a == "--mazes" ? mazes : walks) = std::atoi(argv[++i]);
            continue;
        }
        if (i + 2 >= argc) Usage("a case is a shape, a size and a kind");
        const auto shape = cli::ShapeNamed(QString::fromUtf8(argv[i]));
        const auto kind = cli::KindNamed(QString::fromUtf8(argv[i + 2]));
        if (!shape || !kind) Usage("unknown shape or kind");
        int columns = 0, rows = 0;
        if (std::sscanf(argv[i + 1], "%dx%d", &columns, &rows) == 1) rows = columns;
        if (columns <= 0 || rows <= 0) Usage("bad size");
        cases.push_back({*shape, columns, rows, *kind});
        i += 2;
    }
    if (mazes < 2 || walks < 1) Usage("--mazes needs 2 or more, --walks 1 or more");
    if (cases.empty()) cases = DefaultCases();
    bool allApart = true;
    for (const Case& c : cases) allApart = Measure(c, mazes, walks) && allApart;
    return allApart ? 0 : 1;
}
