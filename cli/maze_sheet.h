// One maze of a run of quirkwall-make, made from its seed by the program's own builder, and its
// renditions: a sheet painted with QPainter (PDF page, printed page, SVG), the canvas picture
// (PNG, BMP) and text.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>

#include "engine/maze_grid.h"

namespace qw::cli {

// Builds a columns x rows maze from `seed` with the seeded clock and a fresh generator; with
// `withRoute`, also searches its route.
ProgramState MakeMaze(int columns, int rows, std::uint64_t seed, bool withRoute);

// The line above a maze: the user's title, the maze's number and its seed; empty without a
// title.
QString Heading(const QString& title, int number, std::uint64_t seed, bool answer);

// The part of the page placement the walls of `s` take, in page twips.
QRectF PageMazeExtent(const ProgramState& s);

// The paper for columns x rows mazes: `page` with margins of kPageMarginMm all round, turned
// across when the maze is wider than tall.
inline constexpr double kPageMarginMm = 15;
QPageLayout SheetLayout(const QPageSize& page, int columns, int rows);
// The printable area of a page in twips, from the painter's origin at its top-left corner.
QRectF PrintableTwips(const QPageLayout& layout);

// Paints the maze of `s` on `painter`, whose coordinates are twips: the walls (and the route's
// bars with `withRoute`) of the page placement, scaled to fill `area` less the heading's band
// when there is a heading and centred in it, and the heading centred right above the maze. The
// walls go through the printed page's cell rule, joined into runs; the bars take the page
// overlay's shapes, thick enough to stand out from the walls.
void PaintSheet(QPainter& painter, const QRectF& area, ProgramState& s, bool withRoute,
                const QString& heading);

// The height in twips that a heading takes at the top of a sheet.
double HeadingHeight();

// The canvas picture of the maze, as the main window draws it (with the route's bars when
// `withRoute`), at a whole multiple of the screen's resolution that gives each cell at least
// kPictureCellPixels pixels; the heading, when not empty, in a band above it. Black on white,
// one bit per pixel.
inline constexpr int kPictureCellPixels = 8;
QImage MazePicture(ProgramState& s, bool withRoute, const QString& heading);
// The multiple of the screen resolution MazePicture uses for `s`.
int PictureScale(const ProgramState& s);

// The maze in box-drawing characters, one line per row of wall corners and one per row of
// cells, each cell three characters wide; with `withRoute`, every cell of the route holds a
// dot. Lines end with a line feed.
QString MazeText(const ProgramState& s, bool withRoute);

}  // namespace qw::cli
