// Draws the 24 toolbar button faces and the program icon and writes them as PNG files.
//
// Usage: quirkwall_make_assets <output directory>
// Writes <dir>/faces/face01.png ... face24.png, the same faces drawn afresh at twice the density
// for screens of two device pixels to the logical one, <dir>/faces/face01@2x.png ...
// face24@2x.png, and the icon at each size of the desktop's icon theme,
// <dir>/icon/quirkwall-16.png ... quirkwall-256.png, and as SVG drawings <dir>/icon/quirkwall.svg
// (the design's picture, for any size) and <dir>/icon/quirkwall-symbolic.svg (the walls alone in
// the grey that desktops recolour).
// The output is deterministic: running the tool twice gives the same pixels.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSaveFile>
#include <QString>

#include "assets/button_faces.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "assets/tools/tool_output.h"

namespace {

constexpr int kFaceSize = 32;
constexpr int kBevel = 2;
constexpr int kPictureSize = kFaceSize - 2 * kBevel;

const QColor kFaceBackground(192, 192, 192);
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);
const QColor kBlack(0, 0, 0);

using PictureFn = void (*)(QPainter&);

void Outline(QPainter& p, const QColor& colour, qreal width = 1.0) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
}

// New: a blank sheet with its top right corner folded down.
void DrawSheet(QPainter& p) {
    const QPolygonF sheet{{6.5, 2.5}, {17.5, 2.5}, {22.5, 7.5}, {22.5, 25.5}, {6.5, 25.5}};
    Outline(p, kBlack);
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(sheet);
    const QPolygonF fold{{17.5, 2.5}, {17.5, 7.5}, {22.5, 7.5}};
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(fold);
}

void DrawRuler(QPainter& p, qreal angle) {
    p.save();
    p.translate(14, 14);
    p.rotate(angle);
    Outline(p, kBlack);
    p.setBrush(QColor(255, 215, 0));
    p.drawRect(QRectF(-13, -3, 26, 6));
    Outline(p, QColor(60, 40, 0));
    for (int i = -10; i <= 10; i += 2) {
        const qreal length = (i % 4 == 0) ? 3.0 : 1.8;
        p.drawLine(QPointF(i, -3), QPointF(i, -3 + length));
    }
    p.restore();
}

// Dimensions: two yellow rulers laid across each other.
void DrawRulers(QPainter& p) {
    DrawRuler(p, 35);
    DrawRuler(p, -35);
}

// Build: a hammer, head to the upper right.
void DrawHammer(QPainter& p) {
    p.translate(14, 14);
    p.rotate(45);
    Outline(p, QColor(60, 30, 0));
    p.setBrush(QColor(170, 105, 45));
    p.drawRect(QRectF(-2, -6, 4, 14));
    p.setBrush(QColor(105, 55, 20));
    p.drawRect(QRectF(-2, 7, 4, 5));
    Outline(p, kBlack);
    p.setBrush(QColor(95, 95, 110));
    QPainterPath head;
    head.moveTo(-4, -11);
    head.lineTo(8, -11);
    head.lineTo(8, -5);
    head.lineTo(-4, -5);
    head.lineTo(-9, -3);
    head.lineTo(-7, -8);
    head.closeSubpath();
    p.drawPath(head);
    Outline(p, QColor(190, 190, 205));
    p.drawLine(QPointF(-3, -10), QPointF(7, -10));
}

// A pen or pencil lying with its tip at the origin and its body towards the upper right.
void DrawPencil(QPainter& p, QPointF tip, const QColor& body, qreal length) {
    p.save();
    p.translate(tip);
    p.rotate(45);
    Outline(p, kBlack);
    p.setBrush(QColor(240, 210, 160));
    p.drawPolygon(QPolygonF{{0, 0}, {-2.5, -5}, {2.5, -5}});
    p.setBrush(body);
    p.drawRect(QRectF(-2.5, -length, 5, length - 5));
    p.setBrush(QColor(40, 40, 40));
    p.drawPolygon(QPolygonF{{0, 0}, {-0.9, -1.8}, {0.9, -1.8}});
    p.restore();
}

// Solve Maze: a pen drawing a blue line.
void DrawPenAndLine(QPainter& p) {
    QPainterPath line;
    line.moveTo(2.5, 24);
    line.cubicTo(6, 17, 10, 27, 15, 19);
    QPen pen(QColor(0, 0, 255), 2.0);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    DrawPencil(p, QPointF(15, 19), QColor(40, 40, 150), 16);
}

void DrawPrinterBody(QPainter& p, qreal top) {
    Outline(p, kBlack);
    p.setBrush(QColor(165, 165, 170));
    p.drawRect(QRectF(3.5, top, 21, 9));
    p.setBrush(QColor(215, 215, 220));
    p.drawRect(QRectF(3.5, top, 21, 3));
    p.drawLine(QPointF(7, top + 6.5), QPointF(21, top + 6.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 200, 0));
    p.drawRect(QRectF(20, top + 4, 2.5, 1.5));
}

// Print: a printer with a sheet in it.
void DrawPrinter(QPainter& p) {
    Outline(p, kBlack);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(8.5, 3.5, 11, 9));
    DrawPrinterBody(p, 11.5);
    Outline(p, kBlack);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(7.5, 20.5, 13, 5));
    Outline(p, QColor(120, 120, 120));
    p.drawLine(QPointF(10, 23), QPointF(18, 23));
}

// Print Solution: a printer with a page above it, a red line on the page and a red pencil.
void DrawPrinterWithPencil(QPainter& p) {
    Outline(p, kBlack);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(6.5, 2.5, 13, 16));
    QPainterPath line;
    line.moveTo(8.5, 14);
    line.lineTo(11.5, 8);
    line.lineTo(14, 12);
    line.lineTo(16, 9);
    QPen red(QColor(230, 0, 0), 1.5);
    red.setCapStyle(Qt::RoundCap);
    red.setJoinStyle(Qt::RoundJoin);
    p.setPen(red);
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    DrawPrinterBody(p, 16.5);
    DrawPencil(p, QPointF(16, 9), QColor(220, 0, 0), 13);
}

// Save As: a green floppy disk.
void DrawFloppy(QPainter& p) {
    Outline(p, QColor(0, 60, 0));
    p.setBrush(QColor(0, 150, 0));
    p.drawPolygon(QPolygonF{{3.5, 3.5}, {21.5, 3.5}, {24.5, 6.5}, {24.5, 24.5}, {3.5, 24.5}});
    Outline(p, QColor(70, 70, 70));
    p.setBrush(QColor(205, 205, 210));
    p.drawRect(QRectF(8.5, 3.5, 11, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(QRectF(15, 5, 2.5, 5));
    Outline(p, QColor(0, 60, 0));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(6.5, 14.5, 15, 10));
    Outline(p, QColor(90, 90, 160));
    p.drawLine(QPointF(8.5, 17.5), QPointF(19.5, 17.5));
    p.drawLine(QPointF(8.5, 20.5), QPointF(19.5, 20.5));
}

// Sound: an ear.
void DrawEar(QPainter& p) {
    QPainterPath ear;
    ear.moveTo(8, 12);
    ear.cubicTo(7, 5, 12, 2, 16, 2.5);
    ear.cubicTo(22, 3, 23.5, 9, 21.5, 13);
    ear.cubicTo(20, 16, 18, 17, 17.5, 20);
    ear.cubicTo(17, 24, 14, 26.5, 11, 25.5);
    ear.cubicTo(8, 24.5, 8, 21, 9, 18.5);
    ear.cubicTo(9.5, 16.5, 8.5, 14.5, 8, 12);
    ear.closeSubpath();
    Outline(p, QColor(120, 65, 35));
    p.setBrush(QColor(245, 195, 155));
    p.drawPath(ear);

    QPainterPath fold;
    fold.moveTo(11, 11);
    fold.cubicTo(11, 6, 19, 5, 19, 10);
    fold.cubicTo(19, 13, 15.5, 14, 15.5, 17);
    fold.cubicTo(15.5, 19, 14, 20.5, 12.5, 20.5);
    QPen crease(QColor(165, 95, 60), 1.5);
    crease.setCapStyle(Qt::RoundCap);
    p.setPen(crease);
    p.setBrush(Qt::NoBrush);
    p.drawPath(fold);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(175, 105, 70));
    p.drawEllipse(QPointF(13.5, 14), 1.8, 2.5);
}

// Help: a green question mark on a green disc.
void DrawQuestionDisc(QPainter& p) {
    Outline(p, QColor(0, 80, 0));
    p.setBrush(QColor(0, 140, 0));
    p.drawEllipse(QRectF(1.5, 1.5, 25, 25));
    const QColor mark(150, 255, 150);
    QPainterPath hook;
    hook.moveTo(9.5, 10.5);
    hook.cubicTo(9.5, 5.5, 18.5, 5.5, 18.5, 10.5);
    hook.cubicTo(18.5, 14, 14, 14, 14, 17.5);
    QPen pen(mark, 3.2);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(mark);
    p.drawEllipse(QPointF(14, 21.5), 1.9, 1.9);
}

void DrawHandsetEnd(QPainter& p, QPointF centre, qreal angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.drawRoundedRect(QRectF(-4, -2.5, 8, 5), 2, 2);
    p.restore();
}

// Ordering: a red telephone handset lying over an order card.
void DrawPhoneAndCard(QPainter& p) {
    Outline(p, kBlack);
    p.setBrush(QColor(255, 255, 225));
    p.drawRect(QRectF(12.5, 2.5, 13, 18));
    Outline(p, QColor(0, 0, 160));
    for (qreal y = 6.5; y < 19; y += 3) p.drawLine(QPointF(14.5, y), QPointF(23.5, y));

    QPainterPath handle;
    handle.moveTo(7, 7);
    handle.cubicTo(2, 12, 4, 20, 12, 24);
    QPen edge(QColor(110, 0, 0), 6.5);
    edge.setCapStyle(Qt::RoundCap);
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawPath(handle);
    QPen fill(QColor(220, 0, 0), 4.5);
    fill.setCapStyle(Qt::RoundCap);

    Outline(p, QColor(110, 0, 0));
    p.setBrush(QColor(220, 0, 0));
    DrawHandsetEnd(p, QPointF(8, 5.5), 40);
    DrawHandsetEnd(p, QPointF(13.5, 24), -20);
    p.setPen(fill);
    p.setBrush(Qt::NoBrush);
    p.drawPath(handle);
}

// About: a speech bubble with a blue letter i.
void DrawInfoBubble(QPainter& p) {
    QPainterPath bubble;
    bubble.addEllipse(QRectF(2.5, 2.5, 23, 18));
    QPainterPath tail;
    tail.addPolygon(QPolygonF{{7, 16}, {4.5, 25.5}, {13, 19}});
    tail.closeSubpath();
    Outline(p, kBlack);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(bubble.united(tail));
    const QColor blue(0, 0, 220);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QPointF(14, 6.5), 1.9, 1.9);
    p.drawRect(QRectF(12.5, 9.5, 3, 7.5));
    p.drawRect(QRectF(11, 9.5, 2, 1.5));
    p.drawRect(QRectF(11, 16, 6, 1.5));
}

// Quit: a red traffic cone with white stripes on a square base.
void DrawCone(QPainter& p) {
    Outline(p, QColor(100, 10, 0));
    p.setBrush(QColor(200, 20, 10));
    p.drawRect(QRectF(3.5, 21.5, 21, 4));
    const QPolygonF cone{{12, 2.5}, {16, 2.5}, {21.5, 22}, {6.5, 22}};
    p.setBrush(QColor(235, 35, 20));
    p.drawPolygon(cone);
    p.save();
    QPainterPath clip;
    clip.addPolygon(cone);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(0, 8, 28, 3));
    p.drawRect(QRectF(0, 14.5, 28, 3));
    p.restore();
    Outline(p, QColor(100, 10, 0));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(cone);
}

// The pictures are drawn in the coordinates of the 32-pixel face; at `density` 2 every unit is
// two pixels, so outlines and edges fall on whole pixels as they do at density 1.
QImage DrawPicture(PictureFn draw, int density) {
    QImage picture(kPictureSize * density, kPictureSize * density, QImage::Format_RGB32);
    picture.fill(kFaceBackground);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(density, density);
    draw(p);
    p.end();
    return picture;
}

// Raised: light on the top and left, shadow on the bottom and right; sunken the other way
// round. The corners where a light and a dark edge meet are split along the diagonal.
void DrawBevel(QImage& face, bool raised, int density) {
    const QRgb topLeft = (raised ? kLight : kShadow).rgb();
    const QRgb bottomRight = (raised ? kShadow : kLight).rgb();
    const int size = kFaceSize * density;
    const int bevel = kBevel * density;
    const int last = size - 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool nearTopLeft = x < bevel || y < bevel;
            const bool nearBottomRight = x > last - bevel || y > last - bevel;
            if (!nearTopLeft && !nearBottomRight) continue;
            bool light = nearTopLeft;
            if (nearTopLeft && nearBottomRight) light = x + y < last;
            face.setPixel(x, y, light ? topLeft : bottomRight);
        }
    }
}

// The pressed face shows the same picture one pixel of the 32-pixel face further right and
// down, cut off at the inner edge of the bevel.
QImage MakeFace(const QImage& picture, bool pressed, int density) {
    QImage face(kFaceSize * density, kFaceSize * density, QImage::Format_RGB32);
    face.fill(kFaceBackground);
    QPainter p(&face);
    p.setClipRect(kBevel * density, kBevel * density, kPictureSize * density,
                  kPictureSize * density);
    const int offset = (kBevel + (pressed ? 1 : 0)) * density;
    p.drawImage(offset, offset, picture);
    p.end();
    DrawBevel(face, !pressed, density);
    return face.convertToFormat(QImage::Format_RGB888);
}

struct Button {
    PictureFn draw;
    int releasedFace;
    int pressedFace;
};

const std::array<Button, 12> kButtons{{
    {DrawSheet, 9, 12},             // New
    {DrawRulers, 13, 14},           // Dimensions
    {DrawHammer, 1, 2},             // Build
    {DrawPenAndLine, 4, 5},         // Solve Maze
    {DrawPrinter, 10, 11},          // Print
    {DrawPrinterWithPencil, 7, 8},  // Print Solution
    {DrawFloppy, 15, 18},           // Save As
    {DrawEar, 19, 20},              // Sound
    {DrawQuestionDisc, 3, 6},       // Help
    {DrawPhoneAndCard, 16, 17},     // Ordering
    {DrawInfoBubble, 21, 24},       // About
    {DrawCone, 22, 23},             // Quit
}};

// The icon's sixteen colours.
enum IconColour : uint8_t { kIconWhite = 0, kIconDarkBlue = 1, kIconGreen = 2 };
const std::array<QRgb, 16> kIconPalette{
    qRgb(255, 255, 255), qRgb(0, 0, 128),     qRgb(0, 128, 0),   qRgb(0, 0, 0),
    qRgb(128, 0, 0),     qRgb(128, 128, 0),   qRgb(128, 0, 128), qRgb(0, 128, 128),
    qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),
    qRgb(255, 255, 0),   qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255),
};

// A small perfect maze of kCells x kCells cells, carved by a depth-first walk from a fixed
// seed so the icon never changes between runs.
constexpr int kCells = 6;

struct IconMaze {
    // Open passages: east[r][c] joins (r, c) and (r, c + 1); south[r][c] joins (r, c), (r + 1, c).
    bool east[kCells][kCells] = {};
    bool south[kCells][kCells] = {};
};
IconMaze CarveIconMaze() {
    IconMaze maze;
    bool visited[kCells][kCells] = {};
    uint32_t state = 46u;  // chosen for a route that climbs steadily to the upper right
    auto next = [&state](uint32_t bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % bound;
    };
    struct Cell {
        int r, c;
    };
    std::vector<Cell> stack{{kCells - 1, 0}};
    visited[kCells - 1][0] = true;
    while (!stack.empty()) {
        const Cell cur = stack.back();
        std::vector<Cell> options;
        if (cur.r > 0 && !visited[cur.r - 1][cur.c]) options.push_back({cur.r - 1, cur.c});
        if (cur.c < kCells - 1 && !visited[cur.r][cur.c + 1]) options.push_back({cur.r, cur.c + 1});
        if (cur.r < kCells - 1 && !visited[cur.r + 1][cur.c]) options.push_back({cur.r + 1, cur.c});
        if (cur.c > 0 && !visited[cur.r][cur.c - 1]) options.push_back({cur.r, cur.c - 1});
        if (options.empty()) {
            stack.pop_back();
            continue;
        }
        const Cell to = options[next(static_cast<uint32_t>(options.size()))];
        if (to.r == cur.r)
            maze.east[cur.r][std::min(cur.c, to.c)] = true;
        else
            maze.south[std::min(cur.r, to.r)][cur.c] = true;
        visited[to.r][to.c] = true;
        stack.push_back(to);
    }
    return maze;
}

// The route from the lower left cell to the upper right cell, found breadth first.
std::vector<std::pair<int, int>> IconRoute(const IconMaze& maze) {
    std::pair<int, int> from[kCells][kCells];
    bool seen[kCells][kCells] = {};
    std::vector<std::pair<int, int>> queue{{kCells - 1, 0}};
    seen[kCells - 1][0] = true;
    for (size_t i = 0; i < queue.size(); ++i) {
        const auto [r, c] = queue[i];
        const std::array<std::pair<int, int>, 4> steps{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
        for (const auto& [dr, dc] : steps) {
            const int nr = r + dr, nc = c + dc;
            if (nr < 0 || nc < 0 || nr >= kCells || nc >= kCells || seen[nr][nc]) continue;
            const bool open =
                dr != 0 ? maze.south[std::min(r, nr)][c] : maze.east[r][std::min(c, nc)];
            if (!open) continue;
            seen[nr][nc] = true;
            from[nr][nc] = {r, c};
            queue.push_back({nr, nc});
        }
    }
    std::vector<std::pair<int, int>> route{{0, kCells - 1}};
    while (route.back() != std::pair<int, int>{kCells - 1, 0}) {
        const auto [r, c] = route.back();
        route.push_back(from[r][c]);
    }
    std::reverse(route.begin(), route.end());
    return route;
}

void FillBox(QImage& image, int x0, int y0, int x1, int y1, uint8_t colour) {
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) image.setPixel(x, y, colour);
}

// How the maze sits on an icon of `side` pixels: walls one pixel thick up to 32 pixels and as
// thick as one pixel of the 32-pixel design above that, corridors as wide as fit, the route
// half a corridor wide along its middle, the maze centred (an odd pixel left over goes to the
// top and left). At 32 pixels: one wall pixel and four corridor pixels per cell from pixel 1.
struct IconGeometry {
    int side;
    int wall;
    int pitch;
    int route;
    int origin;
    explicit IconGeometry(int s)
        : side(s),
          wall(std::max(1, s / 32)),
          pitch((s - wall) / kCells),
          route(std::max(1, (pitch - wall) / 2)),
          origin((s - (kCells * pitch + wall) + 1) / 2) {}
    int WallStart(int line) const { return origin + line * pitch; }
    // The first pixel of the route across a cell.
    int RouteStart(int cell) const { return WallStart(cell) + wall + (pitch - wall - route) / 2; }
};

// A small maze in dark blue on white with a green route from the lower left to the upper right.
QImage MakeIcon(int side) {
    const IconGeometry g(side);
    QImage icon(side, side, QImage::Format_Indexed8);
    icon.setColorTable(QList<QRgb>(kIconPalette.begin(), kIconPalette.end()));
    icon.fill(kIconWhite);

    const IconMaze maze = CarveIconMaze();
    const int w = g.wall - 1;
    const int far = g.WallStart(kCells);
    FillBox(icon, g.origin, g.origin, far + w, g.origin + w, kIconDarkBlue);
    FillBox(icon, g.origin, far, far + w, far + w, kIconDarkBlue);
    FillBox(icon, g.origin, g.origin, g.origin + w, far + w, kIconDarkBlue);
    FillBox(icon, far, g.origin, far + w, far + w, kIconDarkBlue);
    for (int r = 0; r < kCells; ++r) {
        for (int c = 0; c < kCells; ++c) {
            if (c < kCells - 1 && !maze.east[r][c])
                FillBox(icon, g.WallStart(c + 1), g.WallStart(r), g.WallStart(c + 1) + w,
                        g.WallStart(r + 1) + w, kIconDarkBlue);
            if (r < kCells - 1 && !maze.south[r][c])
                FillBox(icon, g.WallStart(c), g.WallStart(r + 1), g.WallStart(c + 1) + w,
                        g.WallStart(r + 1) + w, kIconDarkBlue);
        }
    }
    // Entrance in the left wall of the lower left cell, exit in the right wall of the upper
    // right cell.
    FillBox(icon, g.origin, g.WallStart(kCells - 1) + g.wall, g.origin + w, far - 1, kIconWhite);
    FillBox(icon, far, g.origin + g.wall, far + w, g.WallStart(1) - 1, kIconWhite);

    // The route along the middle of the corridors, in from the left edge and out to the right.
    const int v = g.route - 1;
    const auto route = IconRoute(maze);
    FillBox(icon, 0, g.RouteStart(kCells - 1), g.RouteStart(0), g.RouteStart(kCells - 1) + v,
            kIconGreen);
    for (size_t i = 1; i < route.size(); ++i) {
        const auto [r0, c0] = route[i - 1];
        const auto [r1, c1] = route[i];
        FillBox(icon, g.RouteStart(c0), g.RouteStart(r0), g.RouteStart(c1) + v,
                g.RouteStart(r1) + v, kIconGreen);
    }
    FillBox(icon, g.RouteStart(kCells - 1), g.RouteStart(0), side - 1, g.RouteStart(0) + v,
            kIconGreen);
    return icon;
}

// The picture's pixels of the colours in `colours` as squares of an SVG drawing of the picture's
// size, each run of pixels of one colour along a row one rectangle in that colour; "none" as the
// background leaves the rest transparent. Edges are drawn crisp, so at its own size the drawing
// gives the picture's pixels back.
QByteArray PixelsAsSvg(const QImage& picture, const std::vector<std::pair<uint8_t, QRgb>>& colours,
                       const char* background) {
    const int side = picture.width();
    QByteArray svg = QStringLiteral(
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                         "height=\"%1\" viewBox=\"0 0 %1 %1\" "
                         "shape-rendering=\"crispEdges\">\n")
                         .arg(side)
                         .toUtf8();
    if (QByteArray(background) != "none")
        svg += QStringLiteral("<rect width=\"%1\" height=\"%1\" fill=\"%2\"/>\n")
                   .arg(side)
                   .arg(QString::fromLatin1(background))
                   .toUtf8();
    for (const auto& [index, colour] : colours) {
        svg += QStringLiteral("<g fill=\"%1\">\n").arg(QColor(colour).name()).toUtf8();
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side;) {
                if (picture.pixelIndex(x, y) != index) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < side && picture.pixelIndex(end, y) == index) ++end;
                svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\"/>\n")
                           .arg(x)
                           .arg(y)
                           .arg(end - x)
                           .toUtf8();
                x = end;
            }
        }
        svg += "</g>\n";
    }
    svg += "</svg>\n";
    return svg;
}

// The grey that desktops replace with their theme's colour in a symbolic icon.
constexpr QRgb kSymbolicGrey = qRgb(0xbe, 0xbe, 0xbe);

QByteArray ScalableIcon() {
    return PixelsAsSvg(
        MakeIcon(qw::kIconDesignSize),
        {{kIconDarkBlue, kIconPalette[kIconDarkBlue]}, {kIconGreen, kIconPalette[kIconGreen]}},
        "#ffffff");
}

// At 16 pixels the route would fill its corridors, so the outline keeps the walls alone.
QByteArray SymbolicIcon() {
    return PixelsAsSvg(MakeIcon(qw::kSymbolicIconSize), {{kIconDarkBlue, kSymbolicGrey}}, "none");
}

bool Save(const QImage& image, const QString& path) { return qw::tools::Save(image, path, "PNG"); }

bool SaveText(const QByteArray& text, const QString& path) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    const std::optional<QDir> folder =
        qw::tools::OutputFolder(argc, argv, {"faces", "icon"}, status);
    if (!folder) return status;
    const QDir& out = *folder;
    for (const int density : qw::kFaceDensities) {
        for (const Button& button : kButtons) {
            const QImage picture = DrawPicture(button.draw, density);
            const std::pair<int, bool> faces[] = {{button.releasedFace, false},
                                                  {button.pressedFace, true}};
            for (const auto& [number, pressed] : faces) {
                const QString name = qw::ButtonFaceFile(number, density);
                if (!Save(MakeFace(picture, pressed, density), out.filePath(name))) return 1;
            }
        }
    }
    for (const int side : qw::kIconSizes)
        if (!Save(MakeIcon(side), out.filePath(qw::ProgramIconFile(side)))) return 1;
    if (!SaveText(ScalableIcon(), out.filePath(qw::kScalableIconFile))) return 1;
    if (!SaveText(SymbolicIcon(), out.filePath(qw::kSymbolicIconFile))) return 1;
    return 0;
}
