#include "cli/maze_sheet.h"

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/effects.h"
#include "engine/initialize.h"
#include "engine/maze_build.h"
#include "engine/maze_solve.h"
#include "engine/seeded_clock.h"
#include "engine/units.h"
#include "render/canvas_surface.h"
#include "render/maze_drawing.h"
#include "render/painter_surface.h"
#include "render/placement.h"
#include "render/printing.h"
#include "render/solution_overlay.h"

namespace qw::cli {

namespace {

// Heading type on sheets, in twips: 12 point.
constexpr double kHeadingTwips = 240;
// The band the heading stands in, as a multiple of its type size.
constexpr double kHeadingBand = 2.0;
// Wall lines on a sheet: a sixteenth of a cell, but at least 0.35 and at most 2 points.
constexpr double kPenPerCell = 1.0 / 16;
constexpr double kThinnestPenTwips = 7;
constexpr double kThickestPenTwips = 40;
// Answer bars on a sheet: three sixteenths of a page cell thick, so that the route stands out
// from the walls at every size. The printed design's bands come from the screen cell and end
// up as thin as the walls, or thinner, once a sheet is scaled to its paper.
constexpr int kBarSixteenthsOfCell = 3;
// The heading type of a canvas picture at the screen's own resolution, in pixels.
constexpr int kPictureHeadingPixels = 14;

QFont HeadingFont(double pixelSize, bool antialiased) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    if (!antialiased) font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PaintHeading(QPainter& painter, const QRectF& band, const QString& heading,
                  const QFont& font) {
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString shown = QFontMetricsF(font).elidedText(heading, Qt::ElideRight, band.width());
    painter.drawText(band, Qt::AlignCenter, shown);
    painter.restore();
}

OverlayGeometry SheetOverlayGeometry(const ProgramState& s) {
    OverlayGeometry g = PageOverlayGeometry(s);
    g.thickX = static_cast<i16>(g.stepX * kBarSixteenthsOfCell / 16);
    g.thickY = static_cast<i16>(g.stepY * kBarSixteenthsOfCell / 16);
    g.halfThickX = static_cast<i16>(g.thickX / 2);
    g.halfThickY = static_cast<i16>(g.thickY / 2);
    return g;
}

// The route's bars in the page's cells, the same shapes as on a printed page.
void PaintRoute(ProgramState& s, DrawingSurface& surface) {
    const OverlayGeometry g = SheetOverlayGeometry(s);
    for (int i = 2; i <= s.pathLength - 1; ++i) {
        ClassifyPathStep(s, i);
        DrawPathCell(surface, g, s.solution.Column(i), s.solution.Row(i), s.lastShape);
    }
}

}  // namespace

ProgramState MakeMaze(int columns, int rows, std::uint64_t seed, bool withRoute) {
    ProgramState s;
    s.mazeWidth = static_cast<i16>(columns);
    s.mazeHeight = static_cast<i16>(rows);
    NullEffects fx;
    InitializeGrid(s, fx);
    SeededClock clock(seed);
    RandomGenerator rng;
    BuildMaze(s, fx, clock, rng);
    if (withRoute) SolveMaze(s, fx);
    return s;
}

QString Heading(const QString& title, int number, std::uint64_t seed, bool answer) {
    if (title.isEmpty()) return {};
    const QString which = answer ? QStringLiteral("Maze %1, answer").arg(number)
                                 : QStringLiteral("Maze %1").arg(number);
    return QStringLiteral("%1 \u2014 %2 \u2014 seed %3").arg(title, which).arg(seed);
}

QRectF PageMazeExtent(const ProgramState& s) {
    return QRectF(kPageOriginX, kPageOriginY, kPageScale * s.cellWidth * s.gridColumns,
                  kPageScale * s.cellHeight * s.gridRows);
}

QPageLayout SheetLayout(const QPageSize& page, int columns, int rows) {
    // The cell sizes of the grid, as InitializeGrid works them out.
    ProgramState probe;
    probe.mazeWidth = static_cast<i16>(columns);
    probe.mazeHeight = static_cast<i16>(rows);
    NullEffects fx;
    InitializeGrid(probe, fx);
    const QRectF extent = PageMazeExtent(probe);
    const auto orientation =
        extent.width() > extent.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(page, orientation,
                       QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                       QPageLayout::Millimeter);
}

QRectF PrintableTwips(const QPageLayout& layout) {
    const QRectF points = layout.paintRect(QPageLayout::Point);
    constexpr double kTwipsPerPoint = kTwipsPerInch / 72.0;
    return QRectF(0, 0, points.width() * kTwipsPerPoint, points.height() * kTwipsPerPoint);
}

double HeadingHeight() { return kHeadingTwips * kHeadingBand; }

void PaintSheet(QPainter& painter, const QRectF& area, ProgramState& s, bool withRoute,
                const QString& heading) {
    QRectF room = area;
    if (!heading.isEmpty()) room.setTop(area.top() + HeadingHeight());

    const QRectF extent = PageMazeExtent(s);
    const double cell = kPageScale * std::min(s.cellWidth, s.cellHeight);
    // The pen reaches half its width beyond the outer walls: keep that inside the room.
    double scale = std::min(room.width() / extent.width(), room.height() / extent.height());
    double pen = std::clamp(cell * scale * kPenPerCell, kThinnestPenTwips, kThickestPenTwips);
    const QRectF inner = room.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    scale = std::min(inner.width() / extent.width(), inner.height() / extent.height());

    if (!heading.isEmpty()) {
        // The heading stands right above the maze, not at the top of a taller sheet.
        const double mazeTop = inner.center().y() - extent.height() * scale / 2 - pen / 2;
        const QRectF band(area.left(), mazeTop - HeadingHeight(), area.width(), HeadingHeight());
        PaintHeading(painter, band, heading, HeadingFont(kHeadingTwips, true));
    }

    painter.save();
    painter.translate(inner.center());
    painter.scale(scale, scale);
    painter.translate(-extent.center());
    {
        PainterSurface surface(painter, pen / scale);
        surface.SetGrid(kPageOriginX, kPageOriginY,
                        std::gcd(kPageScale * s.cellWidth, kPageScale * s.cellHeight));
        DrawPageWalls(s, surface);
        if (withRoute) PaintRoute(s, surface);
        surface.Finish();
    }
    painter.restore();
}

int PictureScale(const ProgramState& s) {
    const int cellTwips = std::max(1, static_cast<int>(std::min(s.cellWidth, s.cellHeight)));
    const double cellPixels = static_cast<double>(cellTwips) * kStandardLogicalDpi / kTwipsPerInch;
    return std::max(1, static_cast<int>(std::ceil(kPictureCellPixels / cellPixels)));
}

QImage MazePicture(ProgramState& s, bool withRoute, const QString& heading) {
    const int scale = PictureScale(s);
    CanvasSurface canvas(kStandardLogicalDpi * scale);
    NullEffects fx;
    DrawMaze(s, fx, canvas);
    if (withRoute) DrawSolution(s, canvas);
    QImage picture = canvas.image();
    if (!heading.isEmpty()) {
        const int pixels = kPictureHeadingPixels * scale;
        const int band = static_cast<int>(pixels * kHeadingBand);
        QImage framed(picture.width(), picture.height() + band, QImage::Format_RGB32);
        framed.fill(Qt::white);
        QPainter painter(&framed);
        PaintHeading(painter, QRectF(0, 0, picture.width(), band), heading,
                     HeadingFont(pixels, false));
        painter.drawImage(0, band, picture);
        painter.end();
        picture = framed;
    }
    return picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

namespace {

// A wall on either side of a boundary counts: the drawings draw a cell's walls from its own
// flags, so a wall flag of either cell shows.
bool VerticalWall(const ProgramState& s, int row, int boundary) {
    const bool left = boundary >= 1 && s.grid.Get(RightWall, row, boundary) == 1;
    const bool right = boundary < s.gridColumns && s.grid.Get(LeftWall, row, boundary + 1) == 1;
    return left || right;
}

bool HorizontalWall(const ProgramState& s, int boundary, int column) {
    const bool above = boundary >= 1 && s.grid.Get(BottomWall, boundary, column) == 1;
    const bool below = boundary < s.gridRows && s.grid.Get(TopWall, boundary + 1, column) == 1;
    return above || below;
}

// Corner characters by the arms they have: up 1, right 2, down 4, left 8.
constexpr std::array<char16_t, 16> kCorners{
    u' ',      u'\u2575', u'\u2576', u'\u2514', u'\u2577', u'\u2502', u'\u250C', u'\u251C',
    u'\u2574', u'\u2518', u'\u2500', u'\u2534', u'\u2510', u'\u2524', u'\u252C', u'\u253C',
};
constexpr char16_t kLevel = u'\u2500';
constexpr char16_t kUpright = u'\u2502';
constexpr char16_t kRouteMark = u'\u2022';

}  // namespace

QString MazeText(const ProgramState& s, bool withRoute) {
    const int rows = s.gridRows;
    const int columns = s.gridColumns;
    std::vector<char> onRoute(static_cast<std::size_t>(rows) * columns, 0);
    if (withRoute)
        for (int k = 1; k <= s.pathLength; ++k)
            onRoute[static_cast<std::size_t>(s.solution.Row(k) - 1) * columns +
                    (s.solution.Column(k) - 1)] = 1;

    QString text;
    text.reserve((2 * rows + 1) * (4 * columns + 2));
    for (int line = 0; line <= 2 * rows; ++line) {
        if (line % 2 == 0) {
            const int boundary = line / 2;
            for (int c = 0; c <= columns; ++c) {
                int arms = 0;
                if (boundary >= 1 && VerticalWall(s, boundary, c)) arms |= 1;
                if (c < columns && HorizontalWall(s, boundary, c + 1)) arms |= 2;
                if (boundary < rows && VerticalWall(s, boundary + 1, c)) arms |= 4;
                if (c >= 1 && HorizontalWall(s, boundary, c)) arms |= 8;
                text += QChar(kCorners[static_cast<std::size_t>(arms)]);
                if (c < columns) {
                    const QChar fill = HorizontalWall(s, boundary, c + 1) ? QChar(kLevel) : ' ';
                    text += QString(3, fill);
                }
            }
        } else {
            const int row = line / 2 + 1;
            for (int c = 0; c <= columns; ++c) {
                text += VerticalWall(s, row, c) ? QChar(kUpright) : QChar(' ');
                if (c < columns) {
                    const bool mark = onRoute[static_cast<std::size_t>(row - 1) * columns + c];
                    text += ' ';
                    text += mark ? QChar(kRouteMark) : QChar(' ');
                    text += ' ';
                }
            }
        }
        text += '\n';
    }
    return text;
}

}  // namespace qw::cli
