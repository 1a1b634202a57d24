// Compares two pictures saved by Save As: one of the maze alone, one with the solution drawn.
// Exits with 0 when the first shows a maze and the second the same maze with solution bars over
// it; otherwise says what is wrong and exits with 1.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

#include "engine/units.h"
#include "render/placement.h"

namespace {

bool Black(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0; }

int Fail(const char* why) {
    std::fprintf(stderr, "bmp_probe: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: bmp_probe <maze.bmp> <solved.bmp>");
    QGuiApplication app(argc, argv);
    for (int i = 1; i <= 2; ++i)
        if (QImageReader(QString::fromLocal8Bit(argv[i])).format() != "bmp")
            return Fail("not a bitmap file");
    const QImage maze(QString::fromLocal8Bit(argv[1]), "bmp");
    const QImage solved(QString::fromLocal8Bit(argv[2]), "bmp");
    if (maze.isNull() || solved.isNull()) return Fail("cannot read the pictures");
    if (maze.size() != solved.size()) return Fail("pictures differ in size");

    // The maze starts at the canvas origin: its top border is a black line from there across
    // most of the canvas.
    const int border = qw::TwipsToPixels(qw::kCanvasOriginY, maze.logicalDpiX());
    int topRun = 0;
    for (int x = 0; x < maze.width(); ++x) topRun += Black(maze, x, border);
    if (topRun < maze.width() / 2) return Fail("no maze border in the first picture");

    int walls = 0, bars = 0;
    for (int y = 0; y < maze.height(); ++y) {
        for (int x = 0; x < maze.width(); ++x) {
            const bool wall = Black(maze, x, y);
            walls += wall;
            if (wall && !Black(solved, x, y))
                return Fail("a wall is missing in the second picture");
            bars += !wall && Black(solved, x, y);
        }
    }
    std::printf("bmp_probe: %dx%d, %d wall pixels, %d bar pixels\n", maze.width(), maze.height(),
                walls, bars);
    // A route crosses at least every column of cells; its bars cover far more than a line.
    if (bars < maze.width() / 2) return Fail("no solution bars in the second picture");
    return 0;
}
