#include "render/painter_surface.h"

#include <exception>

#include <QLine>
#include <QPainterPath>
#include <QPen>
#include <unordered_map>

namespace qw {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Links lines that end where another ends into one path of several legs: a corner of two walls
// is then one point of a path rather than the two ends of two lines. Each line is used once.
// With square caps and mitred joins the path covers the same points as its lines did: at a
// right-angled corner the mitre fills the same square the two caps filled.
QPainterPath LinkedPath(const std::vector<QLine>& lines) {
    const auto key = [](QPoint p) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x())) << 32) |
               static_cast<std::uint32_t>(p.y());
    };
    std::unordered_multimap<std::uint64_t, std::size_t> ends;
    ends.reserve(lines.size() * 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ends.emplace(key(lines[i].p1()), i);
        ends.emplace(key(lines[i].p2()), i);
    }
    std::vector<char> used(lines.size(), 0);
    // The next unused line that ends at `p`, or -1.
    const auto nextAt = [&](QPoint p) -> long {
        auto [from, to] = ends.equal_range(key(p));
        for (auto it = from; it != to; ++it)
            if (!used[it->second]) return static_cast<long>(it->second);
        return -1;
    };
    QPainterPath path;
    const auto walkFrom = [&](std::size_t first, QPoint start) {
        path.moveTo(start);
        QPoint at = start;
        long next = static_cast<long>(first);
        while (next >= 0) {
            const QLine& l = lines[static_cast<std::size_t>(next)];
            used[static_cast<std::size_t>(next)] = 1;
            at = l.p1() == at ? l.p2() : l.p1();
            path.lineTo(at);
            next = nextAt(at);
        }
    };
    // Paths start at loose ends first, so that few of them are left to start in the middle of
    // a chain.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (used[i]) continue;
        for (QPoint p : {lines[i].p1(), lines[i].p2()}) {
            if (used[i]) break;
            if (ends.count(key(p)) == 1) walkFrom(i, p);
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!used[i]) walkFrom(i, lines[i].p1());
    return path;
}

}  // namespace

PainterSurface::PainterSurface(QPainter& painter, qreal penWidth)
    : painter_(painter), penWidth_(penWidth) {}

PainterSurface::~PainterSurface() {
    // Left by an exception (memory that ran out), the drawing is abandoned: finishing it needs
    // memory, and a failure here could not be caught.
    if (std::uncaught_exceptions() > 0) return;
    Finish();
}

void PainterSurface::Line(int x1, int y1, int x2, int y2) { lines_.push_back({x1, y1, x2, y2}); }

void PainterSurface::Line(int x1, int y1, int x2, int y2, Rgb colour) {
    if (colour == kForeground) return Line(x1, y1, x2, y2);
    // Lines of another colour are not joined with the foreground's; what was drawn before
    // stays below.
    Finish();
    painter_.save();
    QPen pen(ToQColor(colour));
    pen.setWidthF(penWidth_);
    painter_.setPen(pen);
    painter_.drawLine(x1, y1, x2, y2);
    painter_.restore();
}

void PainterSurface::Box(int x1, int y1, int x2, int y2) {
    // A box covers the lines drawn before it.
    FlushLines();
    boxes_.push_back(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

Result PainterSurface::EndDocument() {
    Finish();
    return Result::Success();
}

void PainterSurface::Finish() {
    FlushLines();
    FlushBoxes();
}

void PainterSurface::SetGrid(int originX, int originY, int step) {
    gridX_ = originX;
    gridY_ = originY;
    gridStep_ = step > 0 ? step : 1;
}

void PainterSurface::GridWalls(const MazeGrid& grid, int x, int y, int w, int h) {
    FlushLines();
    PaintJoined(MazeWallRuns(grid, x, y, w, h));
}

void PainterSurface::FlushLines() {
    if (lines_.empty()) return;
    const std::vector<LineSegment> joined = JoinCollinearLines(std::move(lines_));
    lines_.clear();
    PaintJoined(joined);
}

void PainterSurface::PaintJoined(const std::vector<LineSegment>& joined) {
    if (joined.empty()) return;
    const auto onGrid = [this](const LineSegment& l) {
        return (l.x1 - gridX_) % gridStep_ == 0 && (l.x2 - gridX_) % gridStep_ == 0 &&
               (l.y1 - gridY_) % gridStep_ == 0 && (l.y2 - gridY_) % gridStep_ == 0;
    };
    std::vector<QLine> gridLines;
    std::vector<QLine> otherLines;
    gridLines.reserve(joined.size());
    for (const LineSegment& l : joined) {
        if (onGrid(l))
            gridLines.emplace_back((l.x1 - gridX_) / gridStep_, (l.y1 - gridY_) / gridStep_,
                                   (l.x2 - gridX_) / gridStep_, (l.y2 - gridY_) / gridStep_);
        else
            otherLines.emplace_back(l.x1, l.y1, l.x2, l.y2);
    }
    painter_.save();
    QPen pen(ToQColor(kForeground));
    pen.setWidthF(penWidth_);
    // Square caps reach half a pen beyond the ends, so runs that meet at a corner close it.
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    if (!otherLines.empty())
        painter_.drawLines(otherLines.data(), static_cast<int>(otherLines.size()));
    if (!gridLines.empty()) {
        painter_.translate(gridX_, gridY_);
        painter_.scale(gridStep_, gridStep_);
        pen.setWidthF(penWidth_ / gridStep_);
        pen.setJoinStyle(Qt::MiterJoin);
        painter_.setPen(pen);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(LinkedPath(gridLines));
    }
    painter_.restore();
}

void PainterSurface::FlushBoxes() {
    if (boxes_.empty()) return;
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(ToQColor(kForeground));
    painter_.drawRects(boxes_.data(), static_cast<int>(boxes_.size()));
    painter_.restore();
    boxes_.clear();
}

}  // namespace qw
