// quirkwall-make's hexagonal, triangular and round mazes, run as the user runs them and read back
// from the SVG, the pictures and the PDF's pages by a reader of their own.
#include <gtest/gtest.h>

#include <set>

#include "maze/other_shapes.h"
#include "maze/route.h"
#include "tests/cli/program_support.h"
#include "tests/cli/shape_readback.h"
#include "tests/maze/graph_checks.h"

namespace qw::test {
namespace {

struct ShapeCase {
    const char* shape;
    const char* size;
    std::shared_ptr<const maze::MazeShape> cells;
    bool round;
};

std::vector<ShapeCase> Cases() {
    return {{"hex", "8x6", maze::HexagonShape(8, 6), false},
            {"triangle", "12x5", maze::TriangleShape(12, 5), false},
            {"circle", "5", maze::CircleShape(5), true}};
}

// The maze a reading shows, its openings of the border taken as entrance and exit; empty when
// it is a perfect maze with one opening at the entrance's side and one at the exit.
std::string MazeFault(const ShapeReading& r, const ShapeCase& c, maze::MazeGraph& g) {
    if (!r.fault.empty()) return r.fault;
    g = maze::MazeGraph(c.cells);
    std::vector<maze::WallId> openings;
    for (int w = 0; w < g.WallCount(); ++w) {
        const auto id = static_cast<maze::WallId>(w);
        if (r.closed[static_cast<std::size_t>(w)]) continue;
        g.Open(id);
        if (!g.WallAt(id).beyond) openings.push_back(id);
    }
    if (c.round) {
        if (openings.size() != 1) return std::to_string(openings.size()) + " openings, not 1";
        g.entranceWall = openings[0];
        g.entrance = g.WallAt(openings[0]).inside;
        g.exit = static_cast<maze::CellId>(0);
        const double r0 =
            std::hypot(WallMiddle(g.WallAt(openings[0]).shape).x - c.cells->width / 2,
                       WallMiddle(g.WallAt(openings[0]).shape).y - c.cells->height / 2);
        if (std::abs(r0 - c.cells->width / 2) > 1e-6) return "the opening is not in the outer ring";
    } else {
        if (openings.size() != 2) return std::to_string(openings.size()) + " openings, not 2";
        // The entrance is the opening further left.
        if (WallMiddle(g.WallAt(openings[0]).shape).x > WallMiddle(g.WallAt(openings[1]).shape).x)
            std::swap(openings[0], openings[1]);
        g.entranceWall = openings[0];
        g.exitWall = openings[1];
        g.entrance = g.WallAt(openings[0]).inside;
        g.exit = g.WallAt(openings[1]).inside;
        if (g.CellAt(g.entrance).place.column != 0)
            return "the entrance is not in the first column";
        if (g.CellAt(g.exit).place.column !=
            c.cells->CellAt(static_cast<maze::CellId>(c.cells->CellCount() - 1)).place.column)
            return "the exit is not in the last column";
    }
    return SpanningTreeFault(g);
}

std::vector<char> RouteCells(const maze::MazeGraph& g) {
    std::vector<char> on(static_cast<std::size_t>(g.CellCount()), 0);
    for (maze::CellId c : maze::FindRoute(g)) on[maze::Index(c)] = 1;
    return on;
}

class ShapeFiles : public ProgramTest {};

TEST_F(ShapeFiles, SvgPicturesAndPdfHoldOnePerfectMazeAndItsRoute) {
    for (const ShapeCase& c : Cases())
        for (const char* kind : {"backtracker", "wilson"})
            for (int seed : {11, 12}) {
                const std::string what =
                    std::string(c.shape) + " " + kind + " seed " + std::to_string(seed);
                const QStringList args{"--shape",     c.shape, "--size", c.size,
                                       "--kind",      kind,    "--seed", QString::number(seed),
                                       "--answer-key"};
                for (const char* name : {"m.svg", "m.png", "m.bmp", "m.pdf"}) {
                    const RunResult r = Make(args + QStringList{"-o", name});
                    ASSERT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
                }
                const ShapeReading svg = ReadShapeSvg(Bytes("m.svg"), *c.cells);
                maze::MazeGraph g;
                ASSERT_EQ(MazeFault(svg, c, g), "") << what;
                EXPECT_EQ(std::count(svg.route.begin(), svg.route.end(), 1), 0) << what;
                ASSERT_FALSE(RenderSvg(Path("m.svg")).isNull()) << what << ": rsvg-convert refused";

                const ShapeReading svgAnswer = ReadShapeSvg(Bytes("m-answer.svg"), *c.cells);
                EXPECT_EQ(svgAnswer.closed, svg.closed) << what;
                EXPECT_EQ(svgAnswer.route, RouteCells(g)) << what << ": the SVG's answer";

                for (const char* picture : {"png", "bmp"}) {
                    const QImage puzzle(Path(QStringLiteral("m.%1").arg(picture)));
                    const QImage answer(Path(QStringLiteral("m-answer.%1").arg(picture)));
                    const ShapeReading p = ReadShapePicture(puzzle, *c.cells);
                    ASSERT_EQ(p.fault, "") << what;
                    EXPECT_EQ(p.closed, svg.closed) << what << ": the " << picture;
                    EXPECT_EQ(ReadShapePicture(answer, *c.cells).route, RouteCells(g))
                        << what << ": the " << picture << "'s answer";
                }

                const std::vector<QImage> pages = RenderPdf(Path("m.pdf"), 100);
                ASSERT_EQ(pages.size(), 2u) << what;
                EXPECT_EQ(ReadShapePicture(pages[0], *c.cells).closed, svg.closed)
                    << what << ": the PDF";
                EXPECT_EQ(ReadShapePicture(pages[1], *c.cells).route, RouteCells(g))
                    << what << ": the PDF's answer";
            }
}

TEST_F(ShapeFiles, CirclesRingWallsAreArcsAndStraightRunsAreWhole) {
    // A closed ring is one path of arcs; no two drawn lines touch end to end on one line.
    const RunResult r = Make({"--shape", "circle", "--size", "4", "--seed", "3", "-o", "c.svg"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString svg = QString::fromUtf8(Bytes("c.svg"));
    EXPECT_TRUE(svg.contains(QRegularExpression("<path d=\"M[-0-9. ]+A"))) << "no arc";
    EXPECT_FALSE(svg.contains(QRegularExpression("<path d=\"M[-0-9. ]+C"))) << "a wall as curves";
    EXPECT_TRUE(svg.contains("stroke-linejoin=\"round\""));
    EXPECT_TRUE(svg.contains("stroke-linecap=\"round\""));
    struct Line {
        double x1, y1, x2, y2;
    };
    std::vector<Line> lines;
    static const QRegularExpression line(
        "<path d=\"M([-0-9.]+) ([-0-9.]+)L([-0-9.]+) ([-0-9.]+)\"");
    for (auto it = line.globalMatch(svg); it.hasNext();) {
        const auto m = it.next();
        lines.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    ASSERT_FALSE(lines.empty());
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = 0; j < lines.size(); ++j) {
            if (i == j) continue;
            const Line a = lines[i], b = lines[j];
            const bool touch = std::hypot(a.x2 - b.x1, a.y2 - b.y1) < 1e-3;
            const double cross = (a.x2 - a.x1) * (b.y2 - b.y1) - (a.y2 - a.y1) * (b.x2 - b.x1);
            EXPECT_FALSE(touch && std::abs(cross) < 1e-6)
                << "lines " << i << " and " << j << " are one run drawn as two";
        }
}

TEST_F(ShapeFiles, TheAnswerLineRunsThroughTheRouteAndCrossesNoWall) {
    for (const ShapeCase& c : Cases()) {
        const RunResult r = Make({"--shape", c.shape, "--size", c.size, "--seed", "21",
                                  "--answer-key", "--answer-style", "line", "-o", "m.svg"});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        const ShapeReading puzzle = ReadShapeSvg(Bytes("m.svg"), *c.cells);
        maze::MazeGraph g;
        ASSERT_EQ(MazeFault(puzzle, c, g), "") << c.shape;
        const QString svg = QString::fromUtf8(Bytes("m-answer.svg"));
        const QRegularExpressionMatch m =
            QRegularExpression("<polyline class=\"route-line\"[^>]*points=\"([^\"]*)\"").match(svg);
        ASSERT_TRUE(m.hasMatch()) << c.shape;
        const std::vector<double> v = shape_readback::Numbers(m.captured(1));
        std::vector<maze::Point> line;
        for (std::size_t k = 0; k + 1 < v.size(); k += 2) line.push_back({v[k], v[k + 1]});
        // Every cell of the route, in order, is a corner of the line.
        std::size_t at = 0;
        for (maze::CellId cell : maze::FindRoute(g)) {
            const maze::Point centre = g.CellAt(cell).centre;
            while (at < line.size() &&
                   std::hypot(line[at].x - centre.x, line[at].y - centre.y) > 1e-3)
                ++at;
            ASSERT_LT(at, line.size()) << c.shape << ": cell " << maze::Index(cell) << " missed";
        }
        // No point of the line comes near a closed wall, but where it passes an opening.
        for (std::size_t k = 0; k + 1 < line.size(); ++k)
            for (int step = 1; step < 10; ++step) {
                const double t = step / 10.0;
                const maze::Point p{line[k].x + t * (line[k + 1].x - line[k].x),
                                    line[k].y + t * (line[k + 1].y - line[k].y)};
                for (int w = 0; w < g.WallCount(); ++w) {
                    if (g.IsOpen(static_cast<maze::WallId>(w))) continue;
                    const maze::WallShape& s = g.WallAt(static_cast<maze::WallId>(w)).shape;
                    shape_readback::Drawn wall{s.from, s.to, s.arc, s.centre, 0, 0, 0};
                    if (s.arc) {
                        wall.radius = std::hypot(s.from.x - s.centre.x, s.from.y - s.centre.y);
                        wall.start = std::atan2(s.from.y - s.centre.y, s.from.x - s.centre.x);
                        wall.sweep =
                            std::atan2(s.to.y - s.centre.y, s.to.x - s.centre.x) - wall.start;
                        while (wall.sweep <= 1e-9) wall.sweep += 2 * std::numbers::pi;
                    }
                    EXPECT_GT(shape_readback::Distance(p, wall), 0.05)
                        << c.shape << ": the line meets wall " << w;
                }
            }
    }
}

// A PDF's bytes less its creation time, which is the moment it was written.
QByteArray Timeless(QByteArray pdf) {
    static const QRegularExpression when("/CreationDate \\(D:[^)]*\\)");
    return QString::fromLatin1(pdf).replace(when, "").toLatin1();
}

TEST_F(ShapeFiles, MazeKOfABatchIsTheSingleMazeOfSeedSPlusKLessOne) {
    for (const ShapeCase& c : Cases())
        for (const char* format : {"svg", "png", "bmp", "pdf"}) {
            const QStringList args{"--shape", c.shape, "--size", c.size, "--answer-key"};
            const RunResult batch = Make(args + QStringList{"--seed", "40", "--count", "3", "-o",
                                                            QStringLiteral("b%n.%1").arg(format)});
            ASSERT_EQ(batch.status, 0) << batch.err.toStdString();
            const RunResult single =
                Make(args + QStringList{"--seed", "42", "-o", QStringLiteral("s.%1").arg(format)});
            ASSERT_EQ(single.status, 0) << single.err.toStdString();
            const std::string what = std::string(c.shape) + " " + format;
            QStringList pairs{QStringLiteral("b3.%1|s.%1").arg(format)};
            if (QString(format) != "pdf")
                pairs << QStringLiteral("b3-answer.%1|s-answer.%1").arg(format);
            for (const QString& pair : pairs) {
                const QStringList names = pair.split('|');
                const QByteArray a = Bytes(names[0]), b = Bytes(names[1]);
                ASSERT_FALSE(a.isEmpty()) << what;
                if (QString(format) == "pdf")
                    EXPECT_EQ(Timeless(a), Timeless(b)) << what;
                else
                    EXPECT_EQ(a, b) << what << " " << names[0].toStdString();
            }
            EXPECT_NE(Bytes(QStringLiteral("b1.%1").arg(format)),
                      Bytes(QStringLiteral("b3.%1").arg(format)))
                << what;
        }
}

TEST_F(ShapeFiles, WhatAShapeCannotDoIsRefusedWithOneLine) {
    struct Refusal {
        QStringList args;
        const char* says;
    };
    const std::vector<Refusal> refusals{
        {{"--shape", "hex", "--kind", "eller", "-o", "m.svg"}, "eller"},
        {{"--shape", "triangle", "--kind", "sidewinder", "-o", "m.svg"}, "sidewinder"},
        {{"--shape", "circle", "--kind", "walkers", "-o", "m.svg"}, "walkers"},
        {{"--shape", "hex"}, "txt"},
        {{"--shape", "circle", "--format", "txt", "-o", "m.txt"}, "txt"},
        {{"--shape", "circle", "--size", "5x5", "-o", "m.svg"}, "rings"},
        {{"--shape", "circle", "--size", "41", "-o", "m.svg"}, "rings"},
        {{"--shape", "hex", "--size", "2x9", "-o", "m.svg"}, "hex"},
        {{"--shape", "triangle", "--size", "201x5", "-o", "m.svg"}, "triangle"},
        {{"--shape", "oval", "-o", "m.svg"}, "oval"},
    };
    for (const Refusal& r : refusals) {
        const RunResult run = Make(r.args);
        const std::string what = r.args.join(' ').toStdString();
        EXPECT_EQ(run.status, 2) << what;
        ASSERT_EQ(run.ErrLines().size(), 1) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.ErrLines().front().contains(r.says))
            << what << ": " << run.err.toStdString();
        EXPECT_TRUE(Files().isEmpty()) << what;
    }
}

TEST_F(ShapeFiles, RectIsTheDefaultShapeByteForByte) {
    for (const char* name : {"a.txt", "a.svg", "a.png"}) {
        const RunResult plain = Make({"--seed", "9", "--size", "12x8", "-o", name});
        ASSERT_EQ(plain.status, 0);
        const QByteArray before = Bytes(name);
        const RunResult rect =
            Make({"--seed", "9", "--size", "12x8", "--shape", "rect", "-o", name});
        ASSERT_EQ(rect.status, 0);
        EXPECT_EQ(Bytes(name), before) << name;
    }
}

}  // namespace
}  // namespace qw::test
