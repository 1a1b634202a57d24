#include "cli/maze_sheet.h"

#include <QPolygonF>

#include <QFont>
#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <new>
#include <numeric>
#include <vector>

#include "cli/memory_room.h"
#include "cli/page_words.h"
#include "cli/shape_drawing.h"
#include "engine/effects.h"
#include "engine/initialize.h"
#include "engine/maze_build.h"
#include "engine/maze_solve.h"
#include "engine/seeded_clock.h"
#include "engine/units.h"
#include "maze/carving.h"
#include "maze/maze_random.h"
#include "maze/other_shapes.h"
#include "maze/rectangle.h"
#include "maze/route.h"
#include "maze/way_marks.h"
#include "render/canvas_surface.h"
#include "render/maze_drawing.h"
#include "render/painter_surface.h"
#include "render/placement.h"
#include "render/printing.h"
#include "render/solution_overlay.h"

namespace qw::cli {

namespace {

// The marks of the way in and out beside the maze, in twips: the arrows, their distance from
// the border and the type of their words. They fit the page's margin of 15 mm; a picture
// makes room for them.
constexpr double kMarkArrowTwips = 360;
constexpr double kMarkGapTwips = 60;
constexpr double kMarkTypeTwips = 180;
// The least type of a word within a round maze's centre, 6 points: a smaller centre holds a dot,
// its word under the maze after a dot like it.
constexpr double kLeastInsideTypeTwips = 120;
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
constexpr double kMetresPerInch = 0.0254;

QFont HeadingFont(double pixelSize, bool antialiased) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    if (!antialiased) {
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
    }
    return font;
}

}  // namespace

QString FitHeading(const HeadingParts& heading, const QFont& font, double width) {
    if (heading.title.isEmpty()) return heading.rest;
    const QFontMetricsF metrics(font);
    const double room = width - metrics.horizontalAdvance(heading.rest);
    QString title = room > 0 ? metrics.elidedText(heading.title, Qt::ElideRight, room) : QString();
    // Where not even the ellipsis fits, the ellipsis alone stands for the title.
    if (title.isEmpty()) title = QStringLiteral("\u2026");
    return title + heading.rest;
}

namespace {

void PaintHeading(QPainter& painter, const QRectF& band, const HeadingParts& heading, QFont font) {
    // Type that would not hold the number and the seed in the band is made smaller.
    const double restWidth =
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("\u2026") + heading.rest);
    if (restWidth > band.width() && font.pixelSize() > 1)
        font.setPixelSize(
            std::max(1, static_cast<int>(font.pixelSize() * band.width() / restWidth)));
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignCenter, FitHeading(heading, font, band.width()));
    painter.restore();
}

// The cell sizes of the design's grid in a state of its own, for the overlay's geometry.
ProgramState CellSizeState(const CellSize& cell) {
    ProgramState s;
    s.cellWidth = static_cast<i16>(cell.width);
    s.cellHeight = static_cast<i16>(cell.height);
    return s;
}

OverlayGeometry SheetOverlayGeometry(const CellSize& cell) {
    OverlayGeometry g = PageOverlayGeometry(CellSizeState(cell));
    g.thickX = static_cast<i16>(g.stepX * kBarSixteenthsOfCell / 16);
    g.thickY = static_cast<i16>(g.stepY * kBarSixteenthsOfCell / 16);
    g.halfThickX = static_cast<i16>(g.thickX / 2);
    g.halfThickY = static_cast<i16>(g.thickY / 2);
    return g;
}

// Where the walls of a rectangular maze lie on a surface: the corner of cell (0, 0) and the
// size of a cell, in twips.
struct Placement {
    int originX = 0;
    int originY = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int X(double x) const { return originX + static_cast<int>(std::lround(x * cellWidth)); }
    int Y(double y) const { return originY + static_cast<int>(std::lround(y * cellHeight)); }
};

// Every closed wall of `g` as a line on `surface`, level and upright ones from their smaller end.
template <class Surface>
void DrawWalls(const maze::MazeGraph& g, const Placement& p, Surface& surface) {
    for (int i = 0; i < g.WallCount(); ++i) {
        const auto w = static_cast<maze::WallId>(i);
        if (g.IsOpen(w)) continue;
        const maze::WallShape& shape = g.WallAt(w).shape;
        const int x1 = p.X(shape.from.x), y1 = p.Y(shape.from.y);
        const int x2 = p.X(shape.to.x), y2 = p.Y(shape.to.y);
        if (y1 == y2)
            surface.HorizontalLine(std::min(x1, x2), std::max(x1, x2), y1);
        else if (x1 == x2)
            surface.VerticalLine(x1, std::min(y1, y2), std::max(y1, y2));
        else
            surface.Line(x1, y1, x2, y2);
    }
}

// The shape of the bars through route cell `i`, from the sides towards the cells before and
// after it.
PathShape RouteShape(const maze::MazeGraph& g, const std::vector<maze::CellId>& route,
                     std::size_t i) {
    enum { kNorth = 1, kEast = 2, kSouth = 4, kWest = 8 };
    const maze::RowPlace here = g.CellAt(route[i]).place;
    const auto side = [&](maze::CellId other) {
        const maze::RowPlace there = g.CellAt(other).place;
        if (there.row < here.row) return kNorth;
        if (there.column > here.column) return kEast;
        if (there.row > here.row) return kSouth;
        return kWest;
    };
    switch (side(route[i - 1]) | side(route[i + 1])) {
        case kNorth | kSouth:
            return NorthSouth;
        case kWest | kSouth:
            return WestSouth;
        case kWest | kNorth:
            return WestNorth;
        case kEast | kSouth:
            return EastSouth;
        case kEast | kNorth:
            return EastNorth;
        default:
            return WestEast;
    }
}

// The route as one line through the centres of its cells, from the entrance to the exit, where
// its round ends stop at the border's line, kRouteLineWidth of a cell wide with round joins: it
// passes the openings only, so it crosses no wall, and it is painted after the walls.
void PaintRouteLine(QPainter& painter, const SheetMaze& m, const Placement& p,
                    const QColor& colour) {
    std::vector<maze::Point> cells;
    if (m.graph.entranceWall) cells.push_back(m.graph.WallAt(*m.graph.entranceWall).shape.Middle());
    for (maze::CellId c : m.route) cells.push_back(m.graph.CellAt(c).centre);
    if (m.graph.exitWall) cells.push_back(m.graph.WallAt(*m.graph.exitWall).shape.Middle());
    StopAtOpenings(cells, m.graph.entranceWall.has_value(), m.graph.exitWall.has_value());
    QPolygonF line;
    for (const maze::Point at : cells)
        line << QPointF(p.originX + at.x * p.cellWidth, p.originY + at.y * p.cellHeight);
    QPen pen(colour);
    pen.setWidthF(kRouteLineWidth * std::min(p.cellWidth, p.cellHeight));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.drawPolyline(line);
    painter.restore();
}

// The way marks' sizes on a sheet whose walls have `pen`, in twips.
maze::MarkStyle SheetMarkStyle(double pen) {
    maze::MarkStyle style = WayMarkStyle(HeadingFont(kMarkTypeTwips, true), kMarkArrowTwips,
                                         std::max(2 * pen, kMarkGapTwips), pen);
    style.leastInsideShare = kLeastInsideTypeTwips / kMarkTypeTwips;
    return style;
}

// The route's bars in the cells of `g`, entrance and exit cells excepted, as the design draws
// them.
void DrawRouteBars(const SheetMaze& m, DrawingSurface& surface, const OverlayGeometry& g) {
    for (std::size_t i = 1; i + 1 < m.route.size(); ++i) {
        const maze::RowPlace place = m.graph.CellAt(m.route[i]).place;
        DrawPathCell(surface, g, place.column + 1, place.row + 1, RouteShape(m.graph, m.route, i));
    }
}

// The room a sheet's painting may take beyond what it reports when it fails.
constexpr std::size_t kPaintingRoomBytes = 16u << 20;

}  // namespace

void EnsurePaintingRoom() { EnsureRoom(kPaintingRoomBytes); }

void PrepareFonts() {
    EnsurePaintingRoom();
    const QFontMetricsF metrics(HeadingFont(kMarkTypeTwips, true));
    static_cast<void>(metrics.horizontalAdvance(QStringLiteral("Start Finish 0123456789")));
}

CellSize SquareCellSize(int columns, int rows) {
    // The window's drawing stretches its cells to fill its square; the companion's do not.
    const CellSize design = DesignCellSize(columns, rows);
    const int side = std::min(design.width, design.height);
    return {side, side};
}

CellSize DesignCellSize(int columns, int rows) {
    ProgramState probe;
    probe.mazeWidth = static_cast<i16>(columns);
    probe.mazeHeight = static_cast<i16>(rows);
    NullEffects fx;
    InitializeGrid(probe, fx);
    return {probe.cellWidth, probe.cellHeight};
}

std::shared_ptr<const maze::MazeShape> RectangleShapeFor(int columns, int rows) {
    // The mazes of a run are all of one size: the last shape made serves them all.
    static std::mutex guard;
    static std::shared_ptr<const maze::MazeShape> last;
    const std::lock_guard<std::mutex> lock(guard);
    if (!last || last->columns != columns || last->rows != rows)
        last = maze::RectangleShape(columns, rows);
    return last;
}

namespace {

// The shape of the mazes of `request` other than a rectangle, made once for mazes of one size.
std::shared_ptr<const maze::MazeShape> OtherShapeFor(const MazeRequest& request) {
    static std::mutex guard;
    static std::shared_ptr<const maze::MazeShape> last;
    static MazeRequest lastRequest;
    const std::lock_guard<std::mutex> lock(guard);
    if (!last || lastRequest.shape != request.shape || lastRequest.columns != request.columns ||
        lastRequest.rows != request.rows) {
        switch (request.shape) {
            case MazeShapeKind::Hex:
                last = maze::HexagonShape(request.columns, request.rows);
                break;
            case MazeShapeKind::Triangle:
                last = maze::TriangleShape(request.columns, request.rows);
                break;
            case MazeShapeKind::Circle:
            case MazeShapeKind::Rect:
                last = maze::CircleShape(request.rows);
                break;
        }
        lastRequest = request;
    }
    return last;
}

}  // namespace

maze::MazeGraph GraphOfDesignGrid(const ProgramState& s) {
    maze::MazeGraph g(RectangleShapeFor(s.gridColumns, s.gridRows));
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c) {
            if (c < s.gridColumns && s.grid.Get(RightWall, r, c) == 0 &&
                s.grid.Get(LeftWall, r, c + 1) == 0)
                g.Open(maze::RectangleWall(g, c - 1, r - 1, maze::Side::Right));
            if (r < s.gridRows && s.grid.Get(BottomWall, r, c) == 0 &&
                s.grid.Get(TopWall, r + 1, c) == 0)
                g.Open(maze::RectangleWall(g, c - 1, r - 1, maze::Side::Bottom));
        }
    maze::OpenRectangleBorder(g, s.entranceRow - 1, s.exitRow - 1);
    return g;
}

SheetMaze MakeMaze(const MazeRequest& request, std::uint64_t seed, bool withRoute) {
    SheetMaze m;
    m.shape = request.shape;
    if (request.shape != MazeShapeKind::Rect) {
        m.graph = maze::MazeGraph(OtherShapeFor(request));
        maze::MazeRandom random(seed);
        maze::Carve(m.graph, CarverOf(request.kind), random);
        maze::OpenShapeWays(m.graph, random);
        if (withRoute) SearchRoute(m);
        return m;
    }
    m.cell = SquareCellSize(request.columns, request.rows);
    if (request.kind == MazeKind::Walkers) {
        ProgramState s;
        s.mazeWidth = static_cast<i16>(request.columns);
        s.mazeHeight = static_cast<i16>(request.rows);
        NullEffects fx;
        InitializeGrid(s, fx);
        SeededClock clock(seed);
        RandomGenerator rng;
        BuildMaze(s, fx, clock, rng);
        m.graph = GraphOfDesignGrid(s);
    } else {
        m.graph = maze::MazeGraph(RectangleShapeFor(request.columns, request.rows));
        maze::MazeRandom random(seed);
        maze::Carve(m.graph, CarverOf(request.kind), random);
        const auto rows = static_cast<std::uint32_t>(request.rows);
        const int entranceRow = static_cast<int>(random.Below(rows));
        maze::OpenRectangleBorder(m.graph, entranceRow, static_cast<int>(random.Below(rows)));
    }
    if (withRoute) SearchRoute(m);
    return m;
}

void SearchRoute(SheetMaze& m) {
    if (m.routeSearched) return;
    m.route = maze::FindRoute(m.graph);
    m.routeSearched = true;
}

QString NumberHeading(int number, bool answer) {
    const QString maze = QStringLiteral("%1 %2").arg(PageWord(words::kMaze)).arg(number);
    return answer ? QStringLiteral("%1, %2").arg(maze, PageWord(words::kAnswer)) : maze;
}

namespace {

// The separator of a heading's parts.
QString Dash() { return QStringLiteral(" \u2014 "); }

QString SeedName(std::uint64_t seed) {
    return PageWord(words::kSeed) + QLatin1Char(' ') + QString::number(seed);
}

}  // namespace

HeadingParts HeadingPartsOf(const QString& title, int number, std::uint64_t seed, bool answer) {
    if (title.isEmpty()) return {};
    // Put together piece by piece: the user's text is never read as a pattern.
    return {title, Dash() + NumberHeading(number, answer) + Dash() + SeedName(seed)};
}

QString Heading(const QString& title, int number, std::uint64_t seed, bool answer) {
    return HeadingPartsOf(title, number, seed, answer).text();
}

QString TextCaption(const QString& title, int number, int columns, int rows, std::uint64_t seed,
                    bool answer) {
    QString caption;
    if (!title.isEmpty()) caption = title + Dash();
    caption +=
        NumberHeading(number, answer) + Dash() + SizeName(columns, rows) + Dash() + SeedName(seed);
    return caption;
}

QString SizeName(int columns, int rows) {
    return QString::number(columns) + QLatin1Char('x') + QString::number(rows);
}

void PaintTextLine(QPainter& painter, const QRectF& band, const QString& text, double typeTwips,
                   Qt::Alignment alignment) {
    const QFont font = HeadingFont(typeTwips, true);
    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(band, alignment | Qt::AlignVCenter,
                     QFontMetricsF(font).elidedText(text, Qt::ElideRight, band.width()));
    painter.restore();
}

QRectF PageMazeExtent(const SheetMaze& m) {
    if (m.shape != MazeShapeKind::Rect)
        return QRectF(kPageOriginX, kPageOriginY, kShapeUnitTwips * m.graph.Shape().width,
                      kShapeUnitTwips * m.graph.Shape().height);
    return QRectF(kPageOriginX, kPageOriginY, kPageScale * m.cell.width * m.graph.Shape().width,
                  kPageScale * m.cell.height * m.graph.Shape().height);
}

QPageLayout SheetLayout(const QPageSize& page, int columns, int rows) {
    const auto orientation = columns > rows ? QPageLayout::Landscape : QPageLayout::Portrait;
    return QPageLayout(page, orientation,
                       QMarginsF(kPageMarginMm, kPageMarginMm, kPageMarginMm, kPageMarginMm),
                       QPageLayout::Millimeter);
}

QSizeF PageMazeSize(const MazeRequest& request) {
    if (request.shape != MazeShapeKind::Rect) {
        const maze::MazeShape& shape = *OtherShapeFor(request);
        return {kShapeUnitTwips * shape.width, kShapeUnitTwips * shape.height};
    }
    const CellSize cell = SquareCellSize(request.columns, request.rows);
    return {static_cast<double>(kPageScale) * cell.width * request.columns,
            static_cast<double>(kPageScale) * cell.height * request.rows};
}

QRectF PrintableTwips(const QPageLayout& layout) {
    const QRectF points = layout.paintRect(QPageLayout::Point);
    constexpr double kTwipsPerPoint = kTwipsPerInch / 72.0;
    return QRectF(0, 0, points.width() * kTwipsPerPoint, points.height() * kTwipsPerPoint);
}

double HeadingHeight() { return kHeadingTwips * kHeadingBand; }

namespace {

// The colour of the answer line of a maze of another shape; none for its bars.
std::optional<QColor> LineColourOf(const AnswerLook& look) {
    if (look.style == AnswerStyle::Line) return look.colour;
    return std::nullopt;
}

// Where a maze of another shape stands: the origin of its units, the size of a unit and the
// walls' pen, in the painter's coordinates.
struct ShapePlacement {
    QPointF origin;
    double unit = 1;
    double pen = 1;
};

// The way marks of a maze of another shape and the maze itself, with its route when asked, at
// `at`.
void PaintPlacedShape(QPainter& painter, SheetMaze& m, bool withRoute, const AnswerLook& look,
                      const maze::WayOpenings& openings, const ShapePlacement& at,
                      const maze::MarkStyle& style, const QFont& markFont) {
    PaintWayMarks(painter,
                  maze::PlaceWayMarks(openings, {{at.origin.x(), at.origin.y()}, at.unit}, style),
                  markFont, at.pen);
    painter.save();
    painter.translate(at.origin);
    painter.scale(at.unit, at.unit);
    if (withRoute) SearchRoute(m);
    static const std::vector<maze::CellId> kNoRoute;
    PaintShapeMaze(painter, m.graph, withRoute ? m.route : kNoRoute, at.pen / at.unit,
                   LineColourOf(look));
    painter.restore();
}

}  // namespace

void PaintSheet(QPainter& painter, const QRectF& area, SheetMaze& m, bool withRoute,
                const HeadingParts& heading, const AnswerLook& look) {
    EnsurePaintingRoom();
    QRectF room = area;
    if (!heading.empty()) room.setTop(area.top() + HeadingHeight());

    const maze::WayOpenings openings = maze::WayOpeningsOf(m.graph);
    const QFont markFont = HeadingFont(kMarkTypeTwips, true);
    if (m.shape != MazeShapeKind::Rect) {
        // The maze and its marks together fill the room, centred in it: the marks may stand on
        // any side of a maze of another shape.
        const maze::MazeShape& shape = m.graph.Shape();
        const double most = std::min(room.width() / shape.width, room.height() / shape.height);
        const double pen = std::clamp(most * kPenPerCell, kThinnestPenTwips, kThickestPenTwips);
        const maze::MarkStyle style = SheetMarkStyle(pen);
        const double unit = maze::FittingScale(openings, room.width(), room.height(), style, most);
        const maze::MarkBox box = maze::MarkedExtent(openings, unit, style);
        const QPointF origin =
            room.center() - QPointF(box.left + box.width / 2, box.top + box.height / 2);
        if (!heading.empty()) {
            const double top = origin.y() + box.top;
            PaintHeading(painter,
                         QRectF(area.left(), top - HeadingHeight(), area.width(), HeadingHeight()),
                         heading, HeadingFont(kHeadingTwips, true));
        }
        PaintPlacedShape(painter, m, withRoute, look, openings, {origin, unit, pen}, style,
                         markFont);
        return;
    }

    const QRectF extent = PageMazeExtent(m);
    const double cell = kPageScale * std::min(m.cell.width, m.cell.height);
    // The pen reaches half its width beyond the outer walls: keep that inside the room.
    double scale = std::min(room.width() / extent.width(), room.height() / extent.height());
    double pen = std::clamp(cell * scale * kPenPerCell, kThinnestPenTwips, kThickestPenTwips);
    const QRectF inner = room.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    scale = std::min(inner.width() / extent.width(), inner.height() / extent.height());

    if (!heading.empty()) {
        // The heading stands right above the maze, not at the top of a taller sheet.
        const double mazeTop = inner.center().y() - extent.height() * scale / 2 - pen / 2;
        const QRectF band(area.left(), mazeTop - HeadingHeight(), area.width(), HeadingHeight());
        PaintHeading(painter, band, heading, HeadingFont(kHeadingTwips, true));
    }

    // The marks stand in the room beside the maze, kMarkRoomTwips, which the page's margin or the
    // gap between places gives where the maze fills the width.
    const Placement page{kPageOriginX, kPageOriginY, kPageScale * m.cell.width,
                         kPageScale * m.cell.height};
    const QPointF origin =
        inner.center() + (QPointF(page.originX, page.originY) - extent.center()) * scale;
    maze::MarkStyle style = SheetMarkStyle(pen);
    style.wordRoom = kMarkRoomTwips - style.gap;
    PaintWayMarks(
        painter,
        maze::PlaceWayMarks(openings, {{origin.x(), origin.y()}, page.cellWidth * scale}, style),
        markFont, pen);

    painter.save();
    painter.translate(inner.center());
    painter.scale(scale, scale);
    painter.translate(-extent.center());
    PainterSurface surface(painter, pen / scale);
    surface.SetGrid(page.originX, page.originY, std::gcd(page.cellWidth, page.cellHeight));
    DrawWalls(m.graph, page, surface);
    if (withRoute) SearchRoute(m);
    if (withRoute && look.style == AnswerStyle::Bars)
        DrawRouteBars(m, surface, SheetOverlayGeometry(m.cell));
    surface.Finish();
    if (withRoute && look.style == AnswerStyle::Line) PaintRouteLine(painter, m, page, look.colour);
    painter.restore();
}

int PictureScale(const CellSize& cell) {
    const int cellTwips = std::max(1, std::min(cell.width, cell.height));
    const double cellPixels = static_cast<double>(cellTwips) * kStandardLogicalDpi / kTwipsPerInch;
    return std::max(1, static_cast<int>(std::ceil(kPictureCellPixels / cellPixels)));
}

namespace {

// Walls of a picture of another shape: an eighth of a unit, at least two pixels.
constexpr double kShapePictureWallPixels = 2;
// The white round such a picture, in pixels.
constexpr int kShapePictureMargin = 8;
// The way marks of such a picture, in pixels: the type of their words, the arrows twice as long,
// the gaps two pens.
constexpr int kPictureMarkTypePixels = 12;
constexpr double kPictureMarkArrowPixels = 2 * kPictureMarkTypePixels;

// The type of the marks' words in a picture: without the ligatures, which at this size and
// without smoothing run into a blot ("fi").
QFont PictureMarkFont() {
    QFont font = HeadingFont(kPictureMarkTypePixels, false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferNoShaping));
    return font;
}

maze::MarkStyle PictureMarkStyle() {
    return WayMarkStyle(PictureMarkFont(), kPictureMarkArrowPixels, 2 * kShapePictureWallPixels,
                        kShapePictureWallPixels);
}

// The most pixels a unit of a round maze's picture takes to hold its word Finish.
constexpr int kMostRoundUnitPixels = 4 * kShapeUnitPixels;

// The pixels of a unit of a picture of a maze with `openings`: kShapeUnitPixels, or as many more
// as the centre disc of a round maze needs to hold its word at the type of the word Start, which
// smaller would not be read.
int PictureUnitPixels(const maze::WayOpenings& openings, const maze::MarkStyle& style) {
    int unit = kShapeUnitPixels;
    if (!openings.exit.inside) return unit;
    const auto wordWhole = [&](int pixels) {
        const maze::MarkPlacement placement{{0, 0}, static_cast<double>(pixels)};
        return maze::PlaceWayMarks(openings, placement, style).finish.typeShare >= 1;
    };
    while (unit < kMostRoundUnitPixels && !wordWhole(unit)) ++unit;
    return unit;
}

// A picture of a maze of a shape other than the rectangle, PictureUnitPixels to a unit, with its
// way marks beside it.
QImage ShapePicture(SheetMaze& m, bool withRoute, const AnswerLook& look) {
    const maze::WayOpenings openings = maze::WayOpeningsOf(m.graph);
    const maze::MarkStyle style = PictureMarkStyle();
    const int unit = PictureUnitPixels(openings, style);
    const maze::MarkBox box = maze::MarkedExtent(openings, unit, style);
    QImage picture(static_cast<int>(std::ceil(box.width)) + 2 * kShapePictureMargin,
                   static_cast<int>(std::ceil(box.height)) + 2 * kShapePictureMargin,
                   QImage::Format_RGB32);
    if (picture.isNull()) return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const QPointF origin(kShapePictureMargin - box.left, kShapePictureMargin - box.top);
    PaintPlacedShape(painter, m, withRoute, look, openings,
                     {origin, static_cast<double>(unit), kShapePictureWallPixels}, style,
                     PictureMarkFont());
    painter.end();
    return picture;
}

// The canvas picture of a rectangular maze at `scale` times the screen's resolution, RGB32:
// the window's drawing of it, pixel for pixel, with white room round it for the marks of the
// way in and out.
QImage RectPicture(SheetMaze& m, bool withRoute, const AnswerLook& look, int scale) {
    CanvasSurface canvas(kStandardLogicalDpi * scale);
    canvas.Clear();
    const Placement place{kCanvasOriginX, kCanvasOriginY, m.cell.width, m.cell.height};
    DrawWalls(m.graph, place, canvas);
    if (withRoute) SearchRoute(m);
    if (withRoute && look.style == AnswerStyle::Bars)
        DrawRouteBars(m, canvas, CanvasOverlayGeometry(CellSizeState(m.cell)));
    // The canvas less what the window's cells would take beyond the square ones, so that the
    // margins round the maze stay the window's.
    const int columns = m.graph.Shape().width;
    const int rows = m.graph.Shape().height;
    const CellSize design = DesignCellSize(columns, rows);
    const int widthTwips = kCanvasWidthTwips - columns * (design.width - m.cell.width);
    const int heightTwips = kCanvasHeightTwips - rows * (design.height - m.cell.height);
    const QImage drawing =
        canvas.image().copy(0, 0, std::min(canvas.image().width(), canvas.ToPixels(widthTwips)),
                            std::min(canvas.image().height(), canvas.ToPixels(heightTwips)));
    if (drawing.isNull()) return drawing;

    // An opening's middle on the pixels of its wall's corners, on a whole pixel so that the
    // arrow's shaft is one row of them.
    const auto opening = [&](maze::WallId wall) {
        const maze::WallShape& shape = m.graph.WallAt(wall).shape;
        const int top = canvas.ToPixels(place.Y(shape.from.y));
        const int bottom = canvas.ToPixels(place.Y(shape.to.y));
        return maze::Point{static_cast<double>(canvas.ToPixels(place.X(shape.from.x))),
                           static_cast<double>((top + bottom) / 2)};
    };
    const double pixelsPerTwip = static_cast<double>(kStandardLogicalDpi) * scale / kTwipsPerInch;
    constexpr double kWallPixels = 1;
    // The marks of the pages at the picture's resolution, about those openings: the placement
    // is the picture's pixels themselves.
    maze::WayOpenings openings = maze::WayOpeningsOf(m.graph);
    openings.entrance.at = opening(*m.graph.entranceWall);
    openings.exit.at = opening(*m.graph.exitWall);
    const QFont markFont = HeadingFont(kMarkTypeTwips * pixelsPerTwip, false);
    const maze::WayMarks marks = maze::PlaceWayMarks(
        openings, {{0, 0}, 1},
        WayMarkStyle(markFont, kMarkArrowTwips * pixelsPerTwip,
                     std::max(2 * kWallPixels, kMarkGapTwips * pixelsPerTwip), kWallPixels));

    // The window's margin round the marks too, where they reach beyond the drawing.
    const maze::MarkBox reach = maze::MarksExtent(marks, kWallPixels);
    const double margin = kCanvasOriginX * pixelsPerTwip;
    const QRect whole = drawing.rect() | QRectF(reach.left, reach.top, reach.width, reach.height)
                                             .adjusted(-margin, -margin, margin, margin)
                                             .toAlignedRect();
    QImage picture(whole.size(), QImage::Format_RGB32);
    if (picture.isNull()) return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.translate(-whole.topLeft());
    painter.drawImage(0, 0, drawing);
    PaintWayMarks(painter, marks, markFont, kWallPixels);
    if (withRoute && look.style == AnswerStyle::Line) {
        // The canvas's twips at its resolution.
        painter.scale(pixelsPerTwip, pixelsPerTwip);
        PaintRouteLine(painter, m, place, look.colour);
    }
    painter.end();
    return picture;
}

}  // namespace

QByteArray ShapeSheetSvg(SheetMaze& m, bool withRoute, const QString& heading, double margin,
                         const QString& title, const QString& description, const AnswerLook& look,
                         const QString& seedText, double seedTwips) {
    const double band = heading.isEmpty() ? 0 : HeadingHeight();
    const double pen =
        std::clamp(kShapeUnitTwips * kPenPerCell, kThinnestPenTwips, kThickestPenTwips);
    const maze::WayOpenings openings = maze::WayOpeningsOf(m.graph);
    const maze::MarkStyle style = SheetMarkStyle(pen);
    // The maze at the page placement with its marks, the margin round both.
    const maze::MarkBox box = maze::MarkedExtent(openings, kShapeUnitTwips, style);
    SvgPage page;
    page.width = std::ceil(box.width + 2 * margin);
    page.height = std::ceil(box.height + band + 2 * margin);
    page.left = margin - box.left;
    page.top = margin + band - box.top;
    page.scale = kShapeUnitTwips;
    page.pen = pen / kShapeUnitTwips;
    page.margin = margin;
    page.headingTop = margin + (band - kHeadingTwips) / 2;
    page.headingSize = kHeadingTwips;
    page.seedText = seedText;
    page.seedSize = seedTwips;
    page.marks = maze::PlaceWayMarks(openings, {{page.left, page.top}, kShapeUnitTwips}, style);
    page.marksFont = HeadingFont(kMarkTypeTwips, true);
    page.marksPen = pen;
    if (withRoute) SearchRoute(m);
    static const std::vector<maze::CellId> kNoRoute;
    return ShapeSvg(m.graph, withRoute ? m.route : kNoRoute, page, title, description, heading,
                    LineColourOf(look));
}

QImage MazePicture(SheetMaze& m, bool withRoute, const HeadingParts& heading,
                   const AnswerLook& look) {
    const bool rect = m.shape == MazeShapeKind::Rect;
    const int scale = rect ? PictureScale(m.cell) : 1;
    const bool coloured = withRoute && look.style == AnswerStyle::Line;
    QImage picture;
    if (!rect) {
        picture = ShapePicture(m, withRoute, look);
        if (picture.isNull()) return picture;
    } else {
        picture = RectPicture(m, withRoute, look, scale);
        if (picture.isNull()) return picture;
    }
    if (!heading.empty()) {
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
    if (!coloured) picture = picture.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    // Drawn at `scale` times the screen's resolution: printed at that, it has the window's size.
    const int dotsPerMetre =
        static_cast<int>(std::lround(kStandardLogicalDpi * scale / kMetresPerInch));
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    return picture;
}

namespace {

// Whether the wall on `side` of the cell at (column, row), counted from 1 as the text is
// laid out, stands; a place outside the maze has none.
bool Closed(const maze::MazeGraph& g, int column, int row, maze::Side side) {
    if (column < 1 || row < 1 || column > g.Columns() || row > g.Rows()) return false;
    return !g.IsOpen(maze::RectangleWall(g, column - 1, row - 1, side));
}

// The upright wall of `row` at boundary `boundary` (0 to columns), and the level wall above
// `column` at boundary `boundary` (0 to rows).
bool VerticalWall(const maze::MazeGraph& g, int row, int boundary) {
    return boundary >= 1 ? Closed(g, boundary, row, maze::Side::Right)
                         : Closed(g, 1, row, maze::Side::Left);
}

bool HorizontalWall(const maze::MazeGraph& g, int boundary, int column) {
    return boundary >= 1 ? Closed(g, column, boundary, maze::Side::Bottom)
                         : Closed(g, column, 1, maze::Side::Top);
}

// Corner characters by the arms they have: up 1, right 2, down 4, left 8.
constexpr std::array<char16_t, 16> kCorners{
    u' ',      u'\u2575', u'\u2576', u'\u2514', u'\u2577', u'\u2502', u'\u250C', u'\u251C',
    u'\u2574', u'\u2518', u'\u2500', u'\u2534', u'\u2510', u'\u2524', u'\u252C', u'\u253C',
};
constexpr char16_t kLevel = u'\u2500';
constexpr char16_t kUpright = u'\u2502';
constexpr char16_t kRouteMark = u'\u2022';
// The way in at the entrance and out at the exit.
constexpr char16_t kWayMark = u'\u2192';

}  // namespace

QString MazeText(SheetMaze& m, bool withRoute) {
    const maze::MazeGraph& s = m.graph;
    const int rows = s.Rows();
    const int columns = s.Columns();
    // The rows of the openings, counted from 1 as the lines are.
    const int entranceRow = s.CellAt(s.entrance).place.row + 1;
    const int exitRow = s.CellAt(s.exit).place.row + 1;
    std::vector<char> onRoute(static_cast<std::size_t>(rows) * columns, 0);
    if (withRoute) {
        SearchRoute(m);
        for (maze::CellId c : m.route) onRoute[maze::Index(c)] = 1;
    }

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
                const bool way = (c == 0 && row == entranceRow) || (c == columns && row == exitRow);
                text += VerticalWall(s, row, c) ? QChar(kUpright) : QChar(way ? kWayMark : u' ');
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
