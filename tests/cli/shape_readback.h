// Reading the mazes of the other shapes back from what quirkwall-make wrote: the SVG by its own
// path data, a picture (PNG, BMP, a PDF page from pdftoppm) by its pixels, each against the
// shape's cells and walls, which the maze core makes again for the same size.
#pragma once

#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "maze/maze_graph.h"

namespace qw::test {

struct ShapeReading {
    // Per wall of the shape: drawn.
    std::vector<char> closed;
    // Per cell: filled as a cell of the route.
    std::vector<char> route;
    std::string fault;
    // For a picture: where the shape's point (0, 0) lies in it and the pixels of a unit.
    double left = 0, top = 0, sx = 1, sy = 1;
    maze::Point InPicture(maze::Point p) const { return {left + p.x * sx, top + p.y * sy}; }
};

// The middle of a wall: of its line, or of its arc.
inline maze::Point WallMiddle(const maze::WallShape& s) {
    if (!s.arc) return {(s.from.x + s.to.x) / 2, (s.from.y + s.to.y) / 2};
    const double r = std::hypot(s.from.x - s.centre.x, s.from.y - s.centre.y);
    const double a = std::atan2(s.from.y - s.centre.y, s.from.x - s.centre.x);
    double b = std::atan2(s.to.y - s.centre.y, s.to.x - s.centre.x);
    while (b <= a) b += 2 * std::numbers::pi;
    const double mid = (a + b) / 2;
    return {s.centre.x + r * std::cos(mid), s.centre.y + r * std::sin(mid)};
}

namespace shape_readback {

inline std::vector<double> Numbers(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    std::vector<double> values;
    for (auto it = number.globalMatch(text); it.hasNext();)
        values.push_back(it.next().captured(0).toDouble());
    return values;
}

// The text of the group with `cls`, to its first closing tag.
inline QString Group(const QString& svg, const QString& cls) {
    const int begin = svg.indexOf(QStringLiteral("<g class=\"%1\"").arg(cls));
    if (begin < 0) return {};
    return svg.mid(begin, svg.indexOf(QStringLiteral("</g>"), begin) - begin);
}

inline QStringList PathData(const QString& group) {
    static const QRegularExpression d(QStringLiteral("<path d=\"([^\"]*)\""));
    QStringList all;
    for (auto it = d.globalMatch(group); it.hasNext();) all << it.next().captured(1);
    return all;
}

struct Drawn {
    maze::Point a, b;
    bool arc = false;
    maze::Point centre;
    double radius = 0, start = 0, sweep = 0;
};

inline double Distance(maze::Point p, const Drawn& d) {
    if (d.arc) {
        const double r = std::hypot(p.x - d.centre.x, p.y - d.centre.y);
        // Points a little before the start or past the end are on it: the file's numbers are
        // rounded.
        const double slack = 1e-3 / d.radius;
        double a = std::atan2(p.y - d.centre.y, p.x - d.centre.x) - d.start + slack;
        while (a < 0) a += 2 * std::numbers::pi;
        while (a >= 2 * std::numbers::pi) a -= 2 * std::numbers::pi;
        if (a > d.sweep + 2 * slack) return 1e9;
        return std::abs(r - d.radius);
    }
    const double vx = d.b.x - d.a.x, vy = d.b.y - d.a.y;
    const double t =
        std::clamp(((p.x - d.a.x) * vx + (p.y - d.a.y) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
    return std::hypot(p.x - d.a.x - t * vx, p.y - d.a.y - t * vy);
}

}  // namespace shape_readback

// Reads the SVG of a maze of `shape`. Lines are "M x y L x y"; arcs "M x y A r r 0 large 1 x y",
// each about the round maze's centre. A wall is closed when a drawn line or arc runs through its
// middle; a cell is on the route when a filling's points centre on it.
inline ShapeReading ReadShapeSvg(const QByteArray& bytes, const maze::MazeShape& shape) {
    using namespace shape_readback;
    ShapeReading reading;
    const QString svg = QString::fromUtf8(bytes);
    const QString walls = Group(svg, QStringLiteral("walls"));
    if (walls.isEmpty()) {
        reading.fault = "no walls";
        return reading;
    }
    const maze::Point centre{shape.width / 2, shape.height / 2};
    std::vector<Drawn> drawn;
    for (const QString& d : PathData(walls)) {
        const std::vector<double> v = Numbers(d);
        if (d.contains('L')) {
            if (v.size() != 4) return reading.fault = "bad line " + d.toStdString(), reading;
            drawn.push_back({{v[0], v[1]}, {v[2], v[3]}, false, {}, 0, 0, 0});
            continue;
        }
        // M x y then arcs of seven numbers each.
        if (v.size() < 9 || (v.size() - 2) % 7 != 0)
            return reading.fault = "bad arc " + d.toStdString(), reading;
        maze::Point from{v[0], v[1]};
        for (std::size_t k = 2; k < v.size(); k += 7) {
            const maze::Point to{v[k + 5], v[k + 6]};
            Drawn arc{from, to, true, centre, v[k], 0, 0};
            for (maze::Point p : {from, to})
                if (std::abs(std::hypot(p.x - centre.x, p.y - centre.y) - arc.radius) > 1e-3)
                    return reading.fault = "arc not about the centre: " + d.toStdString(), reading;
            if (v[k + 4] != 1) return reading.fault = "arc drawn anticlockwise", reading;
            arc.start = std::atan2(from.y - centre.y, from.x - centre.x);
            arc.sweep = std::atan2(to.y - centre.y, to.x - centre.x) - arc.start;
            while (arc.sweep <= 1e-9) arc.sweep += 2 * std::numbers::pi;
            if ((arc.sweep > std::numbers::pi) != (v[k + 3] == 1))
                return reading.fault = "large-arc flag wrong: " + d.toStdString(), reading;
            drawn.push_back(arc);
            from = to;
        }
    }
    reading.closed.assign(static_cast<std::size_t>(shape.WallCount()), 0);
    for (int w = 0; w < shape.WallCount(); ++w) {
        const maze::Point mid = WallMiddle(shape.WallAt(static_cast<maze::WallId>(w)).shape);
        for (const Drawn& d : drawn)
            if (Distance(mid, d) < 1e-3) reading.closed[static_cast<std::size_t>(w)] = 1;
    }
    // Every drawn piece is a wall of the shape: its ends and middle lie on closed walls.
    for (const Drawn& d : drawn) {
        const maze::Point mid{(d.a.x + d.b.x) / 2, (d.a.y + d.b.y) / 2};
        for (maze::Point p : {d.a, d.b, d.arc ? d.a : mid}) {
            bool onWall = false;
            for (int w = 0; w < shape.WallCount() && !onWall; ++w) {
                const maze::WallShape& s = shape.WallAt(static_cast<maze::WallId>(w)).shape;
                Drawn wall{s.from, s.to, s.arc, s.centre, 0, 0, 0};
                if (s.arc) {
                    wall.radius = std::hypot(s.from.x - s.centre.x, s.from.y - s.centre.y);
                    wall.start = std::atan2(s.from.y - s.centre.y, s.from.x - s.centre.x);
                    wall.sweep = std::atan2(s.to.y - s.centre.y, s.to.x - s.centre.x) - wall.start;
                    while (wall.sweep <= 1e-9) wall.sweep += 2 * std::numbers::pi;
                }
                onWall = reading.closed[static_cast<std::size_t>(w)] && Distance(p, wall) < 1e-3;
            }
            if (!onWall) return reading.fault = "a line off the closed walls", reading;
        }
    }
    reading.route.assign(static_cast<std::size_t>(shape.CellCount()), 0);
    for (const QString& d : PathData(Group(svg, QStringLiteral("route")))) {
        const std::vector<double> v = Numbers(d);
        maze::Point mean;
        for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
            mean.x += v[k];
            mean.y += v[k + 1];
        }
        mean.x /= static_cast<double>(v.size() / 2);
        mean.y /= static_cast<double>(v.size() / 2);
        int best = 0;
        double nearest = 1e9;
        for (int c = 0; c < shape.CellCount(); ++c) {
            const maze::Point p = shape.CellAt(static_cast<maze::CellId>(c)).centre;
            const double dist = std::hypot(p.x - mean.x, p.y - mean.y);
            if (dist < nearest) nearest = dist, best = c;
        }
        reading.route[static_cast<std::size_t>(best)] = 1;
    }
    return reading;
}

// Reads a picture of a maze of `shape` that is drawn over `box` (in pixels): a wall is closed
// when a pixel at its middle or next to it is dark; a cell is on the route when the pixel at its
// centre is.
inline ShapeReading ReadShapePictureIn(const QImage& image, const QRectF& box,
                                       const maze::MazeShape& shape) {
    ShapeReading reading;
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = gray.width(), h = gray.height();
    const auto dark = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && gray.constScanLine(y)[x] < 128;
    };
    const double sx = box.width() / shape.width, sy = box.height() / shape.height;
    reading.left = box.left(), reading.top = box.top(), reading.sx = sx, reading.sy = sy;
    const auto pixel = [&](maze::Point p) {
        return std::pair<int, int>{static_cast<int>(std::lround(box.left() + p.x * sx)),
                                   static_cast<int>(std::lround(box.top() + p.y * sy))};
    };
    reading.closed.assign(static_cast<std::size_t>(shape.WallCount()), 0);
    for (int i = 0; i < shape.WallCount(); ++i) {
        const auto [x, y] = pixel(WallMiddle(shape.WallAt(static_cast<maze::WallId>(i)).shape));
        bool any = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) any = any || dark(x + dx, y + dy);
        reading.closed[static_cast<std::size_t>(i)] = any;
    }
    reading.route.assign(static_cast<std::size_t>(shape.CellCount()), 0);
    for (int c = 0; c < shape.CellCount(); ++c) {
        const auto [x, y] = pixel(shape.CellAt(static_cast<maze::CellId>(c)).centre);
        reading.route[static_cast<std::size_t>(c)] = dark(x, y);
    }
    return reading;
}

// Reads a picture of a maze of `shape`: the maze is the box round the large dark parts (small
// ones, such as type and the arrows of the way marks, are left out), the shape's drawing
// stretched over it, read as above.
inline ShapeReading ReadShapePicture(const QImage& image, const maze::MazeShape& shape) {
    ShapeReading reading;
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = gray.width(), h = gray.height();
    const auto dark = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && gray.constScanLine(y)[x] < 128;
    };
    // The dark parts, each by a flood from a pixel not yet seen; those at least a fifth of the
    // picture's smaller side across, and half as wide or high as the widest or highest of them,
    // make the maze (the marks of its way in and out beside it are smaller).
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    struct Part {
        int l, t, r, b;
        int Span() const { return std::max(r - l, b - t); }
    };
    std::vector<Part> parts;
    int left = w, top = h, right = -1, bottom = -1;
    const int large = std::min(w, h) / 5;
    std::vector<std::pair<int, int>> todo;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!dark(x, y) || seen[static_cast<std::size_t>(y) * w + x]) continue;
            int l = x, t = y, r = x, b = y;
            todo.assign(1, {x, y});
            seen[static_cast<std::size_t>(y) * w + x] = 1;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                l = std::min(l, px), r = std::max(r, px), t = std::min(t, py), b = std::max(b, py);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (!dark(nx, ny) || seen[static_cast<std::size_t>(ny) * w + nx]) continue;
                        seen[static_cast<std::size_t>(ny) * w + nx] = 1;
                        todo.push_back({nx, ny});
                    }
            }
            if (r - l >= large || b - t >= large) parts.push_back({l, t, r, b});
        }
    int widest = 0;
    for (const Part& p : parts) widest = std::max(widest, p.Span());
    for (const Part& p : parts) {
        if (2 * p.Span() < widest) continue;
        left = std::min(left, p.l), right = std::max(right, p.r);
        top = std::min(top, p.t), bottom = std::max(bottom, p.b);
    }
    if (right < 0) return reading.fault = "no maze in the picture", reading;
    return ReadShapePictureIn(image, QRectF(left, top, right - left, bottom - top), shape);
}

}  // namespace qw::test
