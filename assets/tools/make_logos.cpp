// Draws the two logos of the splash window and writes each as an image and mask pair of
// Windows bitmap files.
//
// Usage: quirkwall_make_logos <output directory>
// Writes <dir>/logos/qwlogo1.bmp (first logo, image), qwlogo2.bmp (first logo, mask),
// vxlogo3.bmp (second logo, image) and vxlogo4.bmp (second logo, mask).
//
// The splash combines each pair into its logo box by an AND with the mask and then an XOR with
// the image, so the pair follows one rule: the mask is white where the box's background is to
// show and black under the logo; the image is black where the background shows and holds the
// logo's colours elsewhere. Both are drawn from one picture with an alpha channel: a pixel at
// least half covered belongs to the logo. The output is the same on every x86-64 processor.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "assets/tools/tool_output.h"

namespace {

// First logo: the product's mark, a small maze on a rounded tile with its route drawn in.
constexpr int kMazeColumns = 10;
constexpr int kMazeRows = 8;
constexpr int kCellPitch = 18;  // pixels from one cell to the next
constexpr int kWallWidth = 4;
constexpr int kTileMargin = 18;
constexpr int kTileRadius = 20;
constexpr int kMazeLogoWidth = kMazeColumns * kCellPitch + 2 * kTileMargin;  // 216
constexpr int kMazeLogoHeight = kMazeRows * kCellPitch + 2 * kTileMargin;    // 180
constexpr int kEntranceRow = kMazeRows - 2;
constexpr int kExitRow = 1;

// Second logo: the maker's mark, a shield with a chevron over the waves of a moor.
constexpr int kMarkWidth = 104;
constexpr int kMarkHeight = 120;

const QColor kTile(22, 42, 112);
const QColor kTileEdge(250, 250, 250);
const QColor kCorridor(255, 228, 138);
const QColor kRoute(200, 24, 32);
const QColor kShield(30, 112, 62);
const QColor kShieldEdge(12, 52, 26);
const QColor kChevron(255, 255, 255);
const QColor kWave(70, 150, 220);

constexpr int kCoveredAlpha = 128;

// A spanning tree of the cells, carved by a depth-first walk driven by a fixed linear
// congruential sequence, so the mark is the same on every run.
struct CellMaze {
    std::array<std::array<bool, kMazeColumns>, kMazeRows> east{};   // open to the right
    std::array<std::array<bool, kMazeColumns>, kMazeRows> south{};  // open downwards
};

CellMaze CarveMaze() {
    CellMaze maze;
    std::array<std::array<bool, kMazeColumns>, kMazeRows> seen{};
    std::uint32_t state = 20260418u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 16;
    };
    std::vector<std::pair<int, int>> stack{{kEntranceRow, 0}};
    seen[kEntranceRow][0] = true;
    while (!stack.empty()) {
        const auto [r, c] = stack.back();
        std::vector<std::pair<int, int>> open;
        const std::pair<int, int> steps[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
        for (const auto& [dr, dc] : steps) {
            const int nr = r + dr, nc = c + dc;
            if (nr >= 0 && nr < kMazeRows && nc >= 0 && nc < kMazeColumns && !seen[nr][nc])
                open.emplace_back(nr, nc);
        }
        if (open.empty()) {
            stack.pop_back();
            continue;
        }
        const auto [nr, nc] = open[next() % open.size()];
        if (nr == r)
            maze.east[r][std::min(c, nc)] = true;
        else
            maze.south[std::min(r, nr)][c] = true;
        seen[nr][nc] = true;
        stack.emplace_back(nr, nc);
    }
    return maze;
}

// The cells from the entrance cell to the exit cell, found by a depth-first search of the tree.
std::vector<std::pair<int, int>> MazeRoute(const CellMaze& maze) {
    std::vector<std::pair<int, int>> route{{kEntranceRow, 0}};
    std::array<std::array<bool, kMazeColumns>, kMazeRows> seen{};
    seen[kEntranceRow][0] = true;
    while (route.back() != std::pair<int, int>{kExitRow, kMazeColumns - 1}) {
        const auto [r, c] = route.back();
        const std::pair<int, int> moves[] = {{r, c + 1}, {r + 1, c}, {r, c - 1}, {r - 1, c}};
        const bool open[] = {c + 1 < kMazeColumns && maze.east[r][c],
                             r + 1 < kMazeRows && maze.south[r][c], c > 0 && maze.east[r][c - 1],
                             r > 0 && maze.south[r - 1][c]};
        bool moved = false;
        for (int i = 0; i < 4 && !moved; ++i) {
            const auto [nr, nc] = moves[i];
            if (open[i] && !seen[nr][nc]) {
                seen[nr][nc] = true;
                route.emplace_back(nr, nc);
                moved = true;
            }
        }
        if (!moved) route.pop_back();
    }
    return route;
}

// Premultiplied: anti-aliased drawing into it is blended in integers, alike on every processor,
// whereas storing into a plain ARGB32 picture divides by alpha with instructions chosen for the
// processor, which round differently from one to another.
QImage Transparent(int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

QImage DrawMazeLogo() {
    QImage picture = Transparent(kMazeLogoWidth, kMazeLogoHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kTileEdge, 3));
    p.setBrush(kTile);
    p.drawRoundedRect(QRectF(1.5, 1.5, kMazeLogoWidth - 3, kMazeLogoHeight - 3), kTileRadius,
                      kTileRadius);

    // Corridors are squares of the cells and the gaps between joined cells, on the tile colour
    // that forms the walls.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(kCorridor);
    const CellMaze maze = CarveMaze();
    const int inner = kCellPitch - kWallWidth;
    auto cellX = [](int c) { return kTileMargin + c * kCellPitch + kWallWidth / 2; };
    auto cellY = [](int r) { return kTileMargin + r * kCellPitch + kWallWidth / 2; };
    for (int r = 0; r < kMazeRows; ++r) {
        for (int c = 0; c < kMazeColumns; ++c) {
            p.drawRect(cellX(c), cellY(r), inner, inner);
            if (c + 1 < kMazeColumns && maze.east[r][c])
                p.drawRect(cellX(c) + inner, cellY(r), kWallWidth, inner);
            if (r + 1 < kMazeRows && maze.south[r][c])
                p.drawRect(cellX(c), cellY(r) + inner, inner, kWallWidth);
        }
    }
    // Entrance and exit run out through the tile's border.
    p.drawRect(0, cellY(kEntranceRow), cellX(0), inner);
    p.drawRect(cellX(kMazeColumns - 1) + inner, cellY(kExitRow),
               kMazeLogoWidth - cellX(kMazeColumns - 1) - inner, inner);

    // The route along the middle of the corridors.
    p.setRenderHint(QPainter::Antialiasing);
    QPen route(kRoute, 4);
    route.setCapStyle(Qt::RoundCap);
    route.setJoinStyle(Qt::RoundJoin);
    p.setPen(route);
    p.setBrush(Qt::NoBrush);
    auto centre = [&](std::pair<int, int> cell) {
        return QPointF(cellX(cell.second) + inner / 2.0, cellY(cell.first) + inner / 2.0);
    };
    QPainterPath path(QPointF(2, centre({kEntranceRow, 0}).y()));
    for (const auto& cell : MazeRoute(maze)) path.lineTo(centre(cell));
    path.lineTo(QPointF(kMazeLogoWidth - 2, centre({kExitRow, kMazeColumns - 1}).y()));
    p.drawPath(path);
    return picture;
}

QImage DrawMakerMark() {
    QImage picture = Transparent(kMarkWidth, kMarkHeight);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);

    const qreal w = kMarkWidth, h = kMarkHeight;
    QPainterPath shield;
    shield.moveTo(4, 4);
    shield.lineTo(w - 4, 4);
    shield.lineTo(w - 4, h * 0.55);
    shield.cubicTo(w - 4, h * 0.80, w * 0.70, h * 0.90, w / 2, h - 3);
    shield.cubicTo(w * 0.30, h * 0.90, 4, h * 0.80, 4, h * 0.55);
    shield.closeSubpath();
    p.setPen(QPen(kShieldEdge, 4));
    p.setBrush(kShield);
    p.drawPath(shield);

    // The chevron: a broad V from the shield's top corners to its middle.
    const QPolygonF chevron{{16, 14},     {36, 14},     {w / 2, 56},
                            {w - 36, 14}, {w - 16, 14}, {w / 2, 78}};
    p.setPen(Qt::NoPen);
    p.setBrush(kChevron);
    p.drawPolygon(chevron);

    // Three waves of the moor below it.
    QPen wave(kWave, 5);
    wave.setCapStyle(Qt::RoundCap);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const qreal y = 84 + i * 9;
        const qreal inset = 18 + i * 9;
        QPainterPath line(QPointF(inset, y));
        const qreal span = (w - 2 * inset) / 4;
        for (int k = 0; k < 4; ++k) {
            const qreal x = inset + k * span;
            line.quadTo(x + span / 2, y + (k % 2 == 0 ? -5 : 5), x + span, y);
        }
        p.drawPath(line);
    }
    return picture;
}

// Splits a picture into the image and mask bitmaps that the splash combines.
std::pair<QImage, QImage> ImageAndMask(const QImage& picture) {
    QImage image(picture.size(), QImage::Format_RGB32);
    QImage mask(picture.size(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const bool covered = qAlpha(pixel) >= kCoveredAlpha;
            image.setPixel(
                x, y, covered ? qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)) : qRgb(0, 0, 0));
            mask.setPixel(x, y, covered ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    return {image, mask};
}

bool Save(const QImage& image, const QString& path) { return qw::tools::Save(image, path, "BMP"); }

}  // namespace

int main(int argc, char** argv) {
    int status = 0;
    const std::optional<QDir> folder = qw::tools::OutputFolder(argc, argv, {"logos"}, status);
    if (!folder) return status;
    const QDir& out = *folder;
    const struct {
        QImage picture;
        const char* image;
        const char* mask;
    } logos[] = {{DrawMazeLogo(), "logos/qwlogo1.bmp", "logos/qwlogo2.bmp"},
                 {DrawMakerMark(), "logos/vxlogo3.bmp", "logos/vxlogo4.bmp"}};
    for (const auto& logo : logos) {
        const auto [image, mask] = ImageAndMask(logo.picture);
        if (!Save(image, out.filePath(logo.image)) || !Save(mask, out.filePath(logo.mask)))
            return 1;
    }
    return 0;
}
