// Where the parts of a worksheet page go: the lines at its top (title, instructions, the line for
// the pupil's name), the places of its mazes, and the seed in its corner; and which way round the
// paper is turned so that the mazes are as large as the paper allows.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <array>
#include <vector>

namespace qw::cli {

// The numbers of mazes a page may hold.
inline constexpr std::array<int, 5> kMazesPerPage{1, 2, 4, 6, 9};

// What stands on a page besides its mazes.
struct PageParts {
    int perPage = 1;
    // The title at the top of the page, rather than in the heading of a single maze.
    bool title = false;
    bool instructions = false;
    bool nameLine = false;
};

struct PagePlan {
    QPageLayout layout;
    // In twips from the top-left corner of the printable area.
    QRectF title;
    QRectF instructions;
    QRectF nameLine;
    // One place a maze, row by row; each holds the maze's number above it.
    std::vector<QRectF> places;
    // Across the bottom margin: the seed stands at its right end.
    QRectF seedLine;
};

// The band of a maze's number above it, in twips.
double NumberBandTwips();

// The plan for mazes of columns x rows design cells of cellWidth x cellHeight twips on `page`:
// of both ways round and both ways of setting out the places (2 across or 2 down, ...), the one
// that draws the mazes largest; the upright page when both are as good.
PagePlan PlanPage(const QPageSize& page, double mazeWidth, double mazeHeight,
                  const PageParts& parts);

}  // namespace qw::cli
