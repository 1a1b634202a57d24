// One maze of a run of quirkwall-make, made from its seed in the maze core (the design's walkers
// by the program's own builder, the other kinds by the core's carvers), and its renditions: a
// sheet painted with QPainter (PDF page, printed page, SVG), the canvas picture (PNG, BMP) and
// text.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "cli/maze_kinds.h"
#include "engine/maze_grid.h"
#include "maze/maze_graph.h"

namespace qw::cli {

// The size of a cell in twips on the window's canvas, as the design's grid works it out for a
// columns x rows maze; the page's cells are kPageScale times as large.
struct CellSize {
    int width = 0;
    int height = 0;
};
CellSize DesignCellSize(int columns, int rows);
// The cell of the companion's drawings: square, the smaller of the design's two sides.
CellSize SquareCellSize(int columns, int rows);

// What a maze is made of besides its seed.
struct MazeRequest {
    // Across and down; a circle's rings in both.
    int columns = 0;
    int rows = 0;
    MazeKind kind = kDefaultKind;
    MazeShapeKind shape = kDefaultShape;
};

// One maze: its graph, its route from entrance to exit once searched, and the cell size of the
// design's grid for its size.
struct SheetMaze {
    maze::MazeGraph graph;
    std::vector<maze::CellId> route;
    bool routeSearched = false;
    CellSize cell;
    MazeShapeKind shape = kDefaultShape;
};

// Qt's painter paths, vector engines and font handling do not survive an allocation that fails:
// a sheet, and each item of a run that draws, is begun only when the room for its drawing can be
// had, so that memory running out is met here, as std::bad_alloc, and not inside the painter.
void EnsurePaintingRoom();
// Reads the font configuration and finds the face of the sheets' words on the calling thread,
// once room for it is had (std::bad_alloc when it is not): done before any worker draws, so that
// none of them is the one that first reads the fonts.
void PrepareFonts();

// Makes the maze of `request` from `seed`: the walkers with the seeded clock and a fresh generator,
// the other kinds with the core's generator seeded from it, entrance and exit drawn after the
// carving. With `withRoute`, also searches its route.
SheetMaze MakeMaze(const MazeRequest& request, std::uint64_t seed, bool withRoute);
// Searches the route of `m` unless it is known.
void SearchRoute(SheetMaze& m);

// The shape of columns x rows rectangular mazes, made once for mazes of one size and shared.
std::shared_ptr<const maze::MazeShape> RectangleShapeFor(int columns, int rows);

// The graph of the maze the design's builder carved into `s`: a wall is closed where the flag
// of either cell beside it is 1, as every drawing of the grid shows it.
maze::MazeGraph GraphOfDesignGrid(const ProgramState& s);

// The line above a maze: the user's title, the maze's number and its seed; empty without a
// title.
QString Heading(const QString& title, int number, std::uint64_t seed, bool answer);
// The number above a maze of several on a page: "Maze 3", "Maze 3, answer".
QString NumberHeading(int number, bool answer);
// A heading in its two parts: the user's title, and the rest (" — Maze 3 — seed 12", or the
// number alone), which is always shown whole. Empty without either.
struct HeadingParts {
    QString title;
    QString rest;
    bool empty() const { return title.isEmpty() && rest.isEmpty(); }
    QString text() const { return title + rest; }
};
// The parts of Heading(): empty without a title.
HeadingParts HeadingPartsOf(const QString& title, int number, std::uint64_t seed, bool answer);
// The line above a maze in text, with or without a title: what makes it again.
// "Week 3 — Maze 1 — 30x20 — seed 12".
QString TextCaption(const QString& title, int number, int columns, int rows, std::uint64_t seed,
                    bool answer);
// The heading as it is drawn in `width`, in `font`: the title shortened with an ellipsis so
// that the rest shows whole.
QString FitHeading(const HeadingParts& heading, const QFont& font, double width);
// A size as --size takes it: "30x20".
QString SizeName(int columns, int rows);

// How the route is drawn on an answer: the design's black bars through its cells, or a line
// through the cells' centres from the entrance to the exit, in a colour of its own.
enum class AnswerStyle { Bars, Line };
inline constexpr const char* kDefaultAnswerColour = "#d01010";
struct AnswerLook {
    AnswerStyle style = AnswerStyle::Bars;
    QColor colour = QColor(kDefaultAnswerColour);
};

// A line of text in `band`, in DejaVu Sans of `typeTwips`, aligned as `alignment` says and cut
// short with an ellipsis where it is too long.
void PaintTextLine(QPainter& painter, const QRectF& band, const QString& text, double typeTwips,
                   Qt::Alignment alignment);

// The room beside a place of a page that the marks of the way in and out of its maze may take,
// in twips: half the gap between two places, less than the page's margin and an SVG's. A
// rectangle's marks stand in it, their words made smaller where a language's are too long.
inline constexpr double kMarkRoomTwips = 600;

// The part of the page placement the walls of `m` take, in page twips.
QRectF PageMazeExtent(const SheetMaze& m);

// The paper for columns x rows mazes: `page` with margins of kPageMarginMm all round, turned
// across when the maze has more columns than rows.
inline constexpr double kPageMarginMm = 15;
QPageLayout SheetLayout(const QPageSize& page, int columns, int rows);
// The size in page twips of the walls of a maze of `request`, as PageMazeExtent gives it.
QSizeF PageMazeSize(const MazeRequest& request);

// A unit of the maze core's other shapes (a hexagon's side, a triangle's side, a ring's width)
// at the page placement, in twips, and in pixels of a picture; a round maze's picture takes more
// where its centre needs them for the word Finish.
inline constexpr int kShapeUnitTwips = 288;
inline constexpr int kShapeUnitPixels = 20;

// The SVG document of `m`, a maze of a shape other than the rectangle, with its route's cells
// filled when `withRoute`: the maze at the page placement with `margin` twips round it and the
// heading, when not empty, in a band above it.
// `seedText` stands in the bottom right corner in type of `seedTwips`.
QByteArray ShapeSheetSvg(SheetMaze& m, bool withRoute, const QString& heading, double margin,
                         const QString& title, const QString& description, const AnswerLook& look,
                         const QString& seedText, double seedTwips);
// The printable area of a page in twips, from the painter's origin at its top-left corner.
QRectF PrintableTwips(const QPageLayout& layout);

// Paints `m` on `painter`, whose coordinates are twips: the walls (and the route's bars with
// `withRoute`) of the page placement, scaled to fill `area` less the heading's band when there
// is a heading and centred in it, and the heading centred right above the maze. The walls are
// handed to the painter surface, which joins them into runs; the bars take the page overlay's
// shapes, thick enough to stand out from the walls.
void PaintSheet(QPainter& painter, const QRectF& area, SheetMaze& m, bool withRoute,
                const HeadingParts& heading, const AnswerLook& look = {});

// The height in twips that a heading takes at the top of a sheet.
double HeadingHeight();

// The canvas picture of the maze, as the main window draws it (with the route's bars when
// `withRoute`), at a whole multiple of the screen's resolution that gives each cell at least
// kPictureCellPixels pixels, with white room beside it for the marks of the way in and out;
// the heading, when not empty, in a band above it. Black on white, one bit per pixel.
inline constexpr int kPictureCellPixels = 8;
// With the line style, the picture keeps the line's colour.
// Its cells are square; it states the resolution it is drawn for.
QImage MazePicture(SheetMaze& m, bool withRoute, const HeadingParts& heading,
                   const AnswerLook& look = {});
// The multiple of the screen resolution MazePicture uses for cells of `cell`.
int PictureScale(const CellSize& cell);

// The maze in box-drawing characters, one line per row of wall corners and one per row of
// cells, each cell three characters wide; with `withRoute`, every cell of the route holds a
// dot. The entrance and the exit, the openings in the left and right border, hold an arrow
// each. Lines end with a line feed.
QString MazeText(SheetMaze& m, bool withRoute);

}  // namespace qw::cli
