// Drawing the mazes of every shape from the maze core's geometry: the closed walls joined into
// straight runs and arcs, the route's cells filled with a smaller copy of their outline. The
// same runs go to a painter (PDF pages, printed pages, pictures) and into SVG text of our own,
// where the arcs stay arcs.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <optional>
#include <vector>

#include "maze/maze_graph.h"
#include "maze/way_marks.h"

namespace qw::cli {

// The share of a route cell that its filling covers, across.
inline constexpr double kRouteCellShare = 0.6;

// The closed walls of `g` as one path of lines and arcs, in the shape's units.
QPainterPath WallsPath(const maze::MazeGraph& g);
// The filling of route cell `c`: its outline shrunk about its centre; for an exit at the centre
// of a round maze, shrunk to the answer's room there (maze::kInsideAnswerShare), beside the
// word Finish.
QPainterPath RouteCellPath(const maze::MazeGraph& g, maze::CellId c);

// The width of the answer drawn as a line, in units (of a rectangle's cells, too).
inline constexpr double kRouteLineWidth = 1.0 / 6;
// The answer as a line: from the entrance through the centre of every cell of the route and the
// middle of each wall it passes, to the exit or the centre. At an opening it ends on the wall's
// line (StopAtOpenings).
std::vector<maze::Point> RouteLine(const maze::MazeGraph& g,
                                   const std::vector<maze::CellId>& route);
// Draws the ends of an answer line that lie on the middles of openings (its first point when
// `fromEntrance`, its last when `toExit`) back along their pieces by half the line's width, so
// that its round ends stop at the wall's line instead of reaching out of the maze towards the
// marks beside the openings.
void StopAtOpenings(std::vector<maze::Point>& line, bool fromEntrance, bool toExit);

// Draws the walls of `g` in black with a pen of `pen` units, round at its ends and joints, on a
// painter whose coordinates are the shape's units; and the route: its cells filled, or, given
// `lineColour`, as the RouteLine in that colour over the walls.
void PaintShapeMaze(QPainter& painter, const maze::MazeGraph& g,
                    const std::vector<maze::CellId>& route, double pen,
                    std::optional<QColor> lineColour = std::nullopt);

// The sizes of the way marks for a surface: arrows of `arrow`, `gap` between the parts, lines of
// `pen`, and the words "Start" and "Finish" in the run's language measured in `font`.
maze::MarkStyle WayMarkStyle(const QFont& font, double arrow, double gap, double pen);
// The type of a mark's word: `font`, made smaller by the mark's share (at least one unit).
QFont WayMarkFont(const QFont& font, const maze::WayMark& mark);
// Paints the way marks in black: the arrows in lines of `pen`, the words in `font`.
void PaintWayMarks(QPainter& painter, const maze::WayMarks& marks, const QFont& font, double pen);
// The way marks as SVG elements in the document's units: the arrows as one path of lines of
// `pen`, the words as text in `font`'s family and size.
QString WayMarksSvg(const maze::WayMarks& marks, const QFont& font, double pen);

// An SVG document of `g` on a white page of width x height (in the document's units), the maze
// scaled by `scale` and moved by (left, top), walls of `pen` units; `heading` centred above it
// when not empty.
struct SvgPage {
    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
    double scale = 1;
    double pen = 0.1;
    double headingTop = 0;
    double headingSize = 0;
    // The blank border of the page, round the maze and its marks.
    double margin = 0;
    // Small in the bottom right corner of the margin, when not empty.
    QString seedText;
    double seedSize = 0;
    // The way marks in the document's units, their words in `marksFont`.
    std::optional<maze::WayMarks> marks;
    QFont marksFont;
    double marksPen = 0;
};
QByteArray ShapeSvg(const maze::MazeGraph& g, const std::vector<maze::CellId>& route,
                    const SvgPage& page, const QString& title, const QString& description,
                    const QString& heading, std::optional<QColor> lineColour = std::nullopt);

}  // namespace qw::cli
