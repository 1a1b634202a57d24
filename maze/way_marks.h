// The marks of the way in and out of a maze of any shape, from its graph: an arrow pointing into
// the entrance and one leaving the exit, each on the normal of its opening's wall, with the
// words "Start" and "Finish" beside them; for an exit that is a cell inside (the centre of a
// round maze) the word alone, in the half of that cell that the route does not come through.
//
// This is the one home of where the marks stand. A painter works in two steps:
//   const WayOpenings openings = WayOpeningsOf(graph);             // once a maze
//   const WayMarks marks = PlaceWayMarks(openings, placement, style);
// where `placement` puts the shape's units on the surface (uniform scale, then offset) and
// `style` gives the marks' sizes in the surface's own units (twips, pixels, ...), which do not
// grow with the maze. MarkedExtent and FittingScale give the room the maze and its marks take
// together, so that a surface can leave room for them.
#pragma once

#include "maze/maze_graph.h"

namespace qw::maze {

// A box on the surface: its top-left corner and its size.
struct MarkBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};

// Where a mark stands in the shape's units.
struct Opening {
    // The middle of the opening's wall; for a cell inside, the cell's centre.
    Point at;
    // The unit normal of the wall, pointing out of the maze; for a cell inside, the unit
    // vector from its centre into the half where its word stands, away from the route.
    Point outward;
    // The exit is a cell inside: no arrow, the word within the cell.
    bool inside = false;
    // For a cell inside: the radius of the round cell, its wall at that distance from `at`.
    double radius = 0;
    // All the openings the shape may have on this side lie on one straight line with this one
    // (a rectangle's side): a word under the arrow stays clear of the border.
    bool straightBorder = false;
};

struct WayOpenings {
    Opening entrance;
    Opening exit;
    // The shape's drawing, from (0, 0), in its units.
    double width = 0;
    double height = 0;
};

// The openings of `g`, whose entrance (and exit, unless it is a cell inside) wall is open.
// For an exit inside, the route is searched to find the half it comes through.
WayOpenings WayOpeningsOf(const MazeGraph& g);

// The share of a cell inside's radius about its centre that an answer may take there, the line
// of the route ending at the centre or the cell's filling: the word stands beyond it.
inline constexpr double kInsideAnswerShare = 0.25;

// Shape point p lies at offset + scale * p on the surface.
struct MarkPlacement {
    Point offset;
    double scale = 1;
    Point At(Point p) const { return {offset.x + scale * p.x, offset.y + scale * p.y}; }
};

// The marks' sizes on the surface.
struct MarkStyle {
    double arrow = 0;
    // Between the wall's middle and the arrow's nearer end, and between the arrow and its word.
    double gap = 0;
    // The width of the arrow's lines and of the maze's walls.
    double pen = 0;
    // The words' boxes at their full type.
    double startWidth = 0;
    double finishWidth = 0;
    double wordHeight = 0;
    // The widest a word beside the maze may be, its type made smaller to fit; no limit when 0.
    double wordRoom = 0;
    // The least share of its full type a word within a cell inside is drawn at. Where it would be
    // smaller, the cell holds a dot instead, and the word stands under the maze and its other
    // marks at its full type after a dot like it, as a legend. None when 0.
    double leastInsideShare = 0;
};

// A filled round mark.
struct MarkDot {
    Point centre;
    double radius = 0;
};

// An arrow from `tail` to `tip`, its head's two strokes running back from `tip` to the barbs.
struct MarkArrow {
    Point tail;
    Point tip;
    Point barbs[2];
};

// The edge of its box a word keeps to where it is drawn a little wider or narrower than
// measured: the one towards its arrow.
enum class WordAnchor { Left, Centre, Right };

struct WayMark {
    // None for an exit inside.
    bool hasArrow = false;
    MarkArrow arrow;
    // The word's box. Beside a straight border the word stands under the arrow, flush with the
    // arrow's end nearer the maze (as on a rectangle's page); elsewhere beyond the arrow's outer
    // end, clear of the maze on the arrow's side; for an exit inside, within the cell's half.
    MarkBox word;
    WordAnchor anchor = WordAnchor::Centre;
    // The word's type as a share of its full size: below 1 where the cell inside is too small,
    // or the word wider than the style's room.
    double typeShare = 1;
    // For an exit inside whose word stands outside the maze: the dot in the cell's half, where
    // the word would be, and the one before the word. Their radii are 0 otherwise.
    MarkDot inCell;
    MarkDot beforeWord;
};

struct WayMarks {
    WayMark start;
    WayMark finish;
};

WayMarks PlaceWayMarks(const WayOpenings& openings, const MarkPlacement& placement,
                       const MarkStyle& style);

// The box the arrows (their lines of `pen` included) and the words of `marks` cover.
MarkBox MarksExtent(const WayMarks& marks, double pen);

// The box that the maze's drawing (its walls' pen included) and its marks take together at
// `scale`, with the shape's (0, 0) at the surface's (0, 0).
MarkBox MarkedExtent(const WayOpenings& openings, double scale, const MarkStyle& style);

// The largest scale, up to `most`, at which MarkedExtent fits in width x height; 0 when even
// the marks alone do not.
double FittingScale(const WayOpenings& openings, double width, double height,
                    const MarkStyle& style, double most);

}  // namespace qw::maze
