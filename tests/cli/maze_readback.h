// Reads mazes back from what quirkwall-make wrote: the walls from a picture of the maze (a
// rendered page, a rendered SVG, a bitmap, the canvas image) or from its text, the route's
// bars from a picture, and runs the program itself.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/maze_grid.h"

namespace qw::test {

// Every wall position of a columns x rows maze: level walls on the rows + 1 corner rows, each
// columns long, and upright walls on the columns + 1 corner columns, each rows long.
struct Walls {
    int columns = 0;
    int rows = 0;
    std::vector<char> level;    // [boundary * columns + column - 1], boundary 0..rows
    std::vector<char> upright;  // [(row - 1) * (columns + 1) + boundary], boundary 0..columns
    friend bool operator==(const Walls&, const Walls&) = default;

    Walls(int c = 0, int r = 0)
        : columns(c),
          rows(r),
          level(static_cast<std::size_t>((r + 1) * c), 0),
          upright(static_cast<std::size_t>(r * (c + 1)), 0) {}
    char& Level(int boundary, int column) {
        return level[static_cast<std::size_t>(boundary * columns + column - 1)];
    }
    char& Upright(int row, int boundary) {
        return upright[static_cast<std::size_t>((row - 1) * (columns + 1) + boundary)];
    }
};

// The walls a drawing of the grid shows: a wall stands where the flag of either cell beside it
// is 1.
inline Walls WallsOf(const ProgramState& s) {
    Walls w(s.gridColumns, s.gridRows);
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c) {
            if (s.grid.Get(TopWall, r, c)) w.Level(r - 1, c) = 1;
            if (s.grid.Get(BottomWall, r, c)) w.Level(r, c) = 1;
            if (s.grid.Get(LeftWall, r, c)) w.Upright(r, c - 1) = 1;
            if (s.grid.Get(RightWall, r, c)) w.Upright(r, c) = 1;
        }
    return w;
}

// The cells of a maze read back, and the way between them: (column, row) from 1, and the open
// sides of each, bit 0 north, 1 east, 2 south, 3 west.
inline int OpenSides(Walls& w, int column, int row) {
    int sides = 0;
    if (!w.Level(row - 1, column)) sides |= 1;
    if (!w.Upright(row, column)) sides |= 2;
    if (!w.Level(row, column)) sides |= 4;
    if (!w.Upright(row, column - 1)) sides |= 8;
    return sides;
}

// Empty when the walls read back hold a perfect maze: every cell reached from every other by
// exactly one way, one opening in the left border and one in the right, none above or below.
inline std::string PerfectWallsFault(Walls w) {
    int left = 0, right = 0, open = 0;
    for (int c = 1; c <= w.columns; ++c)
        if (!w.Level(0, c) || !w.Level(w.rows, c)) return "top or bottom border open";
    for (int r = 1; r <= w.rows; ++r) {
        left += !w.Upright(r, 0);
        right += !w.Upright(r, w.columns);
        for (int b = 1; b < w.columns; ++b) open += !w.Upright(r, b);
    }
    for (int b = 1; b < w.rows; ++b)
        for (int c = 1; c <= w.columns; ++c) open += !w.Level(b, c);
    if (left != 1 || right != 1) return "not one opening on each side";
    if (open != w.columns * w.rows - 1) return "open walls " + std::to_string(open);
    std::vector<char> seen(static_cast<std::size_t>(w.columns * w.rows), 0);
    std::vector<std::pair<int, int>> todo{{1, 1}};
    seen[0] = 1;
    int reached = 0;
    const int dc[] = {0, 1, 0, -1}, dr[] = {-1, 0, 1, 0};
    while (!todo.empty()) {
        const auto [c, r] = todo.back();
        todo.pop_back();
        ++reached;
        const int sides = OpenSides(w, c, r);
        for (int d = 0; d < 4; ++d) {
            const int nc = c + dc[d], nr = r + dr[d];
            if (!(sides & (1 << d)) || nc < 1 || nr < 1 || nc > w.columns || nr > w.rows) continue;
            char& mark = seen[static_cast<std::size_t>((nr - 1) * w.columns + nc - 1)];
            if (!mark) {
                mark = 1;
                todo.push_back({nc, nr});
            }
        }
    }
    return reached == w.columns * w.rows ? "" : "not every cell reached";
}

// The route of a perfect maze read back: (column, row) of each cell from the opening in the
// left border to the one in the right.
inline std::vector<std::pair<int, int>> RouteOfWalls(Walls w) {
    int from = 0, to = 0;
    for (int r = 1; r <= w.rows; ++r) {
        if (!w.Upright(r, 0)) from = r;
        if (!w.Upright(r, w.columns)) to = r;
    }
    const auto index = [&](int c, int r) {
        return static_cast<std::size_t>((r - 1) * w.columns + c - 1);
    };
    std::vector<std::pair<int, int>> cameFrom(static_cast<std::size_t>(w.columns * w.rows), {0, 0});
    std::vector<std::pair<int, int>> queue{{1, from}};
    cameFrom[index(1, from)] = {1, from};
    const int dc[] = {0, 1, 0, -1}, dr[] = {-1, 0, 1, 0};
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const auto [c, r] = queue[head];
        const int sides = OpenSides(w, c, r);
        for (int d = 0; d < 4; ++d) {
            const int nc = c + dc[d], nr = r + dr[d];
            if (!(sides & (1 << d)) || nc < 1 || nr < 1 || nc > w.columns || nr > w.rows) continue;
            if (cameFrom[index(nc, nr)].first != 0) continue;
            cameFrom[index(nc, nr)] = {c, r};
            queue.push_back({nc, nr});
        }
    }
    std::vector<std::pair<int, int>> route;
    if (cameFrom[index(w.columns, to)].first == 0) return route;
    for (std::pair<int, int> c{w.columns, to};; c = cameFrom[index(c.first, c.second)]) {
        route.insert(route.begin(), c);
        if (c == std::pair<int, int>{1, from}) break;
    }
    return route;
}

// Where the maze lies in a picture: the centres of its outer walls, in pixels.
struct MazeFrame {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double pen = 1;  // thickness of the outer walls in pixels
    int columns = 0;
    int rows = 0;
    double CellWidth() const { return (right - left) / columns; }
    double CellHeight() const { return (bottom - top) / rows; }
    double X(double column) const { return left + column * CellWidth(); }
    double Y(double row) const { return top + row * CellHeight(); }
};

inline bool Dark(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
}

// Finds the maze: its top and bottom walls are the only lines that run the whole width of it
// (a level wall across the whole maze would cut it in two), so the longest dark runs of the
// picture are they.
inline std::optional<MazeFrame> FindFrame(const QImage& image, int columns, int rows) {
    struct RowRun {
        int start = 0;
        int length = 0;
    };
    std::vector<RowRun> longest(static_cast<std::size_t>(image.height()));
    int best = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x <= image.width(); ++x) {
            if (x < image.width() && Dark(image, x, y)) {
                ++run;
                continue;
            }
            if (run > longest[static_cast<std::size_t>(y)].length)
                longest[static_cast<std::size_t>(y)] = {x - run, run};
            run = 0;
        }
        best = std::max(best, longest[static_cast<std::size_t>(y)].length);
    }
    if (best < 20) return std::nullopt;
    std::vector<int> full;
    for (int y = 0; y < image.height(); ++y)
        if (longest[static_cast<std::size_t>(y)].length >= best - 2) full.push_back(y);
    // The top wall's rows come first, the bottom wall's last.
    int topEnd = 0;
    while (topEnd + 1 < static_cast<int>(full.size()) &&
           full[static_cast<std::size_t>(topEnd) + 1] == full[static_cast<std::size_t>(topEnd)] + 1)
        ++topEnd;
    int bottomStart = static_cast<int>(full.size()) - 1;
    while (bottomStart > 0 && full[static_cast<std::size_t>(bottomStart) - 1] ==
                                  full[static_cast<std::size_t>(bottomStart)] - 1)
        --bottomStart;
    if (bottomStart <= topEnd) return std::nullopt;
    MazeFrame f;
    f.columns = columns;
    f.rows = rows;
    f.pen = topEnd + 1;
    f.top = (full.front() + full[static_cast<std::size_t>(topEnd)]) / 2.0;
    f.bottom = (full[static_cast<std::size_t>(bottomStart)] + full.back()) / 2.0;
    const RowRun run = longest[static_cast<std::size_t>(full.front())];
    f.left = run.start + (f.pen - 1) / 2.0;
    f.right = run.start + run.length - 1 - (f.pen - 1) / 2.0;
    return f;
}

// The pixels a maze of a picture covers: its outer walls and what lies within them.
inline QRect MazeBox(const MazeFrame& f) {
    const int reach = static_cast<int>(std::ceil(f.pen / 2));
    return QRect(QPoint(static_cast<int>(std::floor(f.left)) - reach,
                        static_cast<int>(std::floor(f.top)) - reach),
                 QPoint(static_cast<int>(std::ceil(f.right)) + reach,
                        static_cast<int>(std::ceil(f.bottom)) + reach));
}

// Where the maze of the drawing `part` stands in `picture`, pixel for pixel: its box in
// `picture`, found by the maze each shows; nothing when the pixels there differ.
inline std::optional<QRect> PlaceOfMaze(const QImage& part, const QImage& picture, int columns,
                                        int rows) {
    const QImage drawing = part.convertToFormat(QImage::Format_RGB32);
    const QImage whole = picture.convertToFormat(QImage::Format_RGB32);
    const auto inPart = FindFrame(drawing, columns, rows);
    const auto inWhole = FindFrame(whole, columns, rows);
    if (!inPart || !inWhole) return std::nullopt;
    const QRect box = MazeBox(*inPart);
    const QRect place = box.translated(static_cast<int>(std::lround(inWhole->left - inPart->left)),
                                       static_cast<int>(std::lround(inWhole->top - inPart->top)));
    if (!drawing.rect().contains(box) || !whole.rect().contains(place) ||
        whole.copy(place) != drawing.copy(box))
        return std::nullopt;
    return place;
}

// Dark anywhere within `reach` pixels across a wall at (x, y).
inline bool DarkAcross(const QImage& image, double x, double y, bool level, int reach) {
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    for (int d = -reach; d <= reach; ++d)
        if (level ? Dark(image, cx, cy + d) : Dark(image, cx + d, cy)) return true;
    return false;
}

// The walls of a picture of a columns x rows maze. Each wall position is looked at in four
// places along it, away from its middle where a bar of the route may cross it; a wall shown in
// some of them only is an error, as is a picture without a maze.
struct WallReading {
    std::optional<Walls> walls;
    std::string fault;
    MazeFrame frame;
};
// Where a wall is looked at, as parts of its length: clear of the answer bars that cross an
// opening in the middle third, and of the walls that meet it at its ends.
inline constexpr double kAlongWall[] = {0.2, 0.3, 0.7, 0.8};
inline constexpr int kLooks = 4;
inline WallReading ReadWalls(const QImage& picture, int columns, int rows) {
    WallReading out;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const auto frame = FindFrame(image, columns, rows);
    if (!frame) {
        out.fault = "no maze found in the picture";
        return out;
    }
    out.frame = *frame;
    const int reach = std::max(1, static_cast<int>(frame->pen / 2 + 1));
    Walls w(columns, rows);
    const auto look = [&](double x0, double y0, double x1, double y1, bool level) -> int {
        int dark = 0;
        for (double t : kAlongWall)
            dark += DarkAcross(image, x0 + t * (x1 - x0), y0 + t * (y1 - y0), level, reach);
        return dark;
    };
    for (int b = 0; b <= rows; ++b)
        for (int c = 1; c <= columns; ++c) {
            const int dark = look(frame->X(c - 1), frame->Y(b), frame->X(c), frame->Y(b), true);
            if (dark != 0 && dark != kLooks) {
                out.fault = "level wall " + std::to_string(b) + "/" + std::to_string(c) +
                            " only partly shown";
                return out;
            }
            w.Level(b, c) = dark == kLooks;
        }
    for (int r = 1; r <= rows; ++r)
        for (int b = 0; b <= columns; ++b) {
            const int dark = look(frame->X(b), frame->Y(r - 1), frame->X(b), frame->Y(r), false);
            if (dark != 0 && dark != kLooks) {
                out.fault = "upright wall " + std::to_string(r) + "/" + std::to_string(b) +
                            " only partly shown";
                return out;
            }
            w.Upright(r, b) = dark == kLooks;
        }
    out.walls = w;
    return out;
}

// A level arrow read from a picture: its shaft, the rows it covers and the ink of a head's sides
// beyond them near each end of it.
struct LevelArrow {
    int first = 0;  // the shaft's first and last pixel
    int last = -1;
    int top = 0;  // the rows of the shaft
    int bottom = 0;
    int headLeft = 0;  // dark pixels above and below the shaft near its left end
    int headRight = 0;
    int Length() const { return last - first + 1; }
    bool PointsRight() const { return headRight > 0 && headLeft == 0; }
};
// The head's sides go back this part of the arrow, spreading this part of it to each side.
inline constexpr double kArrowHeadPart = 0.3;
inline constexpr double kArrowHeadSpread = kArrowHeadPart * 0.6;

// The arrow whose shaft is the longest dark run between x0 and x1 of the rows y - 1 to y + 1.
inline LevelArrow ReadLevelArrow(const QImage& image, int y, int x0, int x1) {
    LevelArrow a;
    for (int row = y - 1; row <= y + 1; ++row)
        for (int x = x0, run = 0; x <= x1; ++x) {
            run = Dark(image, x, row) ? run + 1 : 0;
            if (run > a.Length()) {
                a.first = x - run + 1;
                a.last = x;
                a.top = a.bottom = row;
            }
        }
    if (a.Length() <= 0) return a;
    const int middle = (a.first + a.last) / 2;
    while (Dark(image, middle, a.top - 1)) --a.top;
    while (Dark(image, middle, a.bottom + 1)) ++a.bottom;
    const int head = static_cast<int>(kArrowHeadPart * a.Length());
    const int spread = static_cast<int>(kArrowHeadSpread * a.Length());
    const auto beside = [&](int from, int to) {
        int dark = 0;
        for (int x = from; x <= to; ++x)
            for (int d = 1; d <= spread; ++d)
                dark += Dark(image, x, a.top - d) + Dark(image, x, a.bottom + d);
        return dark;
    };
    a.headLeft = beside(a.first, a.first + head);
    a.headRight = beside(a.last - head, a.last);
    return a;
}

// The sides of a cell a bar reaches: bit 0 north, 1 east, 2 south, 3 west; 16 marks a bar in
// the middle of the cell.
inline constexpr int kBarMiddle = 16;
using BarMap = std::vector<int>;  // [(row - 1) * columns + column - 1]

// The bars of a picture: looked for in the middle of each cell and a quarter cell from it
// towards each side.
inline BarMap ReadBars(const QImage& picture, const MazeFrame& f) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    BarMap bars(static_cast<std::size_t>(f.columns * f.rows), 0);
    const auto dark = [&](double x, double y) {
        return Dark(image, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    };
    for (int r = 1; r <= f.rows; ++r)
        for (int c = 1; c <= f.columns; ++c) {
            const double x = f.X(c - 0.5);
            const double y = f.Y(r - 0.5);
            const double qx = f.CellWidth() / 4;
            const double qy = f.CellHeight() / 4;
            int v = 0;
            if (dark(x, y)) v |= kBarMiddle;
            if (dark(x, y - qy)) v |= 1;
            if (dark(x + qx, y)) v |= 2;
            if (dark(x, y + qy)) v |= 4;
            if (dark(x - qx, y)) v |= 8;
            bars[static_cast<std::size_t>((r - 1) * f.columns + c - 1)] = v;
        }
    return bars;
}

// The bars the route of `s` must show: for every cell of the route but the entrance and the
// exit, its middle and the sides towards the cells before and after it.
inline BarMap RouteBars(const ProgramState& s) {
    BarMap bars(static_cast<std::size_t>(s.gridColumns * s.gridRows), 0);
    const auto side = [](int fromColumn, int fromRow, int toColumn, int toRow) {
        if (toRow < fromRow) return 1;
        if (toColumn > fromColumn) return 2;
        if (toRow > fromRow) return 4;
        return 8;
    };
    for (int i = 2; i <= s.pathLength - 1; ++i) {
        const int c = s.solution.Column(i);
        const int r = s.solution.Row(i);
        int v = kBarMiddle;
        v |= side(c, r, s.solution.Column(i - 1), s.solution.Row(i - 1));
        v |= side(c, r, s.solution.Column(i + 1), s.solution.Row(i + 1));
        bars[static_cast<std::size_t>((r - 1) * s.gridColumns + c - 1)] = v;
    }
    return bars;
}

// The bars a route given as cells must show, as RouteBars.
inline BarMap RouteBarsOf(const std::vector<std::pair<int, int>>& route, int columns, int rows) {
    BarMap bars(static_cast<std::size_t>(columns * rows), 0);
    const auto side = [](std::pair<int, int> from, std::pair<int, int> to) {
        if (to.second < from.second) return 1;
        if (to.first > from.first) return 2;
        if (to.second > from.second) return 4;
        return 8;
    };
    for (std::size_t i = 1; i + 1 < route.size(); ++i) {
        const auto [c, r] = route[i];
        bars[static_cast<std::size_t>((r - 1) * columns + c - 1)] =
            kBarMiddle | side(route[i], route[i - 1]) | side(route[i], route[i + 1]);
    }
    return bars;
}

// A maze read back from its text: walls and the cells that carry the route's mark.
struct TextMaze {
    Walls walls;
    std::set<std::pair<int, int>> marked;  // (column, row)
    std::string fault;
};

// Reads one maze of quirkwall-make's text: 2 * rows + 1 lines of 4 * columns + 1 characters.
inline TextMaze ParseMazeText(const QStringList& lines, int columns, int rows) {
    TextMaze m;
    m.walls = Walls(columns, rows);
    if (lines.size() != 2 * rows + 1) {
        m.fault = "expected " + std::to_string(2 * rows + 1) + " lines, found " +
                  std::to_string(lines.size());
        return m;
    }
    for (const QString& line : lines)
        if (line.size() != 4 * columns + 1) {
            m.fault = "a line of " + std::to_string(line.size()) + " characters";
            return m;
        }
    const QString level = QStringLiteral("\u2500\u2500\u2500");
    for (int b = 0; b <= rows; ++b)
        for (int c = 1; c <= columns; ++c) {
            const QString piece = lines[2 * b].mid(4 * (c - 1) + 1, 3);
            if (piece != level && piece != QStringLiteral("   ")) {
                m.fault = "unexpected level piece '" + piece.toStdString() + "'";
                return m;
            }
            m.walls.Level(b, c) = piece == level;
        }
    for (int r = 1; r <= rows; ++r) {
        const QString& line = lines[2 * r - 1];
        for (int b = 0; b <= columns; ++b) m.walls.Upright(r, b) = line[4 * b] == QChar(0x2502);
        for (int c = 1; c <= columns; ++c) {
            const QString cell = line.mid(4 * (c - 1) + 1, 3);
            if (cell == QStringLiteral(" \u2022 "))
                m.marked.insert({c, r});
            else if (cell != QStringLiteral("   ")) {
                m.fault = "unexpected cell '" + cell.toStdString() + "'";
                return m;
            }
        }
    }
    return m;
}

// The cells of the stored route.
inline std::set<std::pair<int, int>> RouteCells(const ProgramState& s) {
    std::set<std::pair<int, int>> cells;
    for (int k = 1; k <= s.pathLength; ++k) cells.insert({s.solution.Column(k), s.solution.Row(k)});
    return cells;
}

// What a run of a program gave.
struct RunResult {
    int status = -1;
    QByteArray out;
    QByteArray err;
    // Standard error as lines, without the last line feed.
    QStringList ErrLines() const {
        QString text = QString::fromUtf8(err);
        if (text.endsWith('\n')) text.chop(1);
        return text.isEmpty() ? QStringList() : text.split('\n');
    }
};

inline RunResult RunProgram(
    const QString& program, const QStringList& arguments, const QString& workingDir = {},
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
    int timeoutMs = 240000) {
    QProcess p;
    p.setProcessEnvironment(environment);
    if (!workingDir.isEmpty()) p.setWorkingDirectory(workingDir);
    p.start(program, arguments);
    RunResult r;
    if (!p.waitForStarted(10000)) return r;
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

}  // namespace qw::test
