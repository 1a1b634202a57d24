// quirkwall-make's hexagonal, triangular and round mazes, run as the user runs them and read back
// from the SVG, the pictures and the PDF's pages by a reader of their own.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <map>
#include <set>

#include "cli/make_options.h"
#include "cli/maze_kinds.h"
#include "cli/maze_sheet.h"
#include "cli/page_plan.h"
#include "engine/units.h"
#include "maze/difficulty.h"
#include "maze/measures.h"
#include "maze/other_shapes.h"
#include "maze/rectangle.h"
#include "maze/route.h"
#include "maze/way_marks.h"
#include "tests/cli/program_support.h"
#include "tests/cli/shape_readback.h"
#include "tests/maze/graph_checks.h"

namespace qw::test {
namespace {

// Pairs each shape's command-line words with the geometry its readers need, so that tests can run
// the program, read the output and compare it with the cells asked for. MazeFault turns a reading
// into a graph and sets its entrance and exit; the route and mark checks build on that graph, so
// it has to run first. Pictures and PDF pages are compared with the SVG wall by wall, through the
// shape's wall numbers. Tests on the help and the manual compare stated numbers with the program's
// tables and with bands computed afresh.
struct ShapeCase {
    const char* shape;
    const char* size;
    // The geometry the readers match drawn lines against. Its wall and cell numbers are the
    // indices of a reading's `closed` and `route`, which is why readings of different formats can
    // be compared as plain vectors.
    std::shared_ptr<const maze::MazeShape> cells;
    // True where the way leads from the rim to the centre: one border opening is then expected
    // instead of two, and the exit is cell 0.
    bool round;
    // Used for planning a sheet, where the maze's size on the page is needed without running the
    // program.
    cli::MazeRequest request;
};

// Each entry states its size three times: as the text for --size, as the shape the readers use and
// as the request for the page planner. The three must agree. If "8x6" were changed alone, the
// program would draw one maze and the reader would look for the walls of another.
std::vector<ShapeCase> Cases() {
    using cli::MazeKind;
    using cli::MazeShapeKind;
    // The circle's single number is its count of rings; its request repeats the 5 for across and
    // down.
    return {{"hex",
             "8x6",
             maze::HexagonShape(8, 6),
             false,
             {8, 6, MazeKind::Backtracker, MazeShapeKind::Hex}},
            {"triangle",
             "12x5",
             maze::TriangleShape(12, 5),
             false,
             {12, 5, MazeKind::Backtracker, MazeShapeKind::Triangle}},
            {"circle",
             "5",
             maze::CircleShape(5),
             true,
             {5, 5, MazeKind::Backtracker, MazeShapeKind::Circle}}};
}

// The maze a reading shows, its openings of the border taken as entrance and exit; empty when
// it is a perfect maze with one opening at the entrance's side and one at the exit.
std::string MazeFault(const ShapeReading& r, const ShapeCase& c, maze::MazeGraph& g) {
    // A reading that failed is reported as it is, and `g` is left untouched, so callers may use
    // `g` only after an empty result.
    if (!r.fault.empty()) return r.fault;
    // The graph is rebuilt from the shape alone and then opened wall by wall, so nothing of an
    // earlier maze in `g` survives.
    g = maze::MazeGraph(c.cells);
    std::vector<maze::WallId> openings;
    for (int w = 0; w < g.WallCount(); ++w) {
        const auto id = static_cast<maze::WallId>(w);
        if (r.closed[static_cast<std::size_t>(w)]) continue;
        g.Open(id);
        // A wall with no cell beyond it belongs to the border. Opened inner walls are passages and
        // are left for the spanning tree check to judge.
        if (!g.WallAt(id).beyond) openings.push_back(id);
    }
    // A round maze is entered through its rim and ends at cell 0, so it has no opening for the
    // exit. `exitWall` stays unset, and the checks of the marks take that as the sign that Finish
    // belongs to the centre.
    if (c.round) {
        if (openings.size() != 1) return std::to_string(openings.size()) + " openings, not 1";
        g.entranceWall = openings[0];
        g.entrance = g.WallAt(openings[0]).inside;
        g.exit = static_cast<maze::CellId>(0);
        // Distance of the opening's middle from the centre of the drawing. It has to equal half
        // the width, the radius of the outermost ring, within a millionth of a unit.
        const double r0 =
            std::hypot(WallMiddle(g.WallAt(openings[0]).shape).x - c.cells->width / 2,
                       WallMiddle(g.WallAt(openings[0]).shape).y - c.cells->height / 2);
        if (std::abs(r0 - c.cells->width / 2) > 1e-6) return "the opening is not in the outer ring";
    } else {
        if (openings.size() != 2) return std::to_string(openings.size()) + " openings, not 2";
        // The entrance is the opening further left.
        if (WallMiddle(g.WallAt(openings[0]).shape).x > WallMiddle(g.WallAt(openings[1]).shape).x)
            std::swap(openings[0], openings[1]);
        // By now the openings are sorted from left to right, so the first is the entrance however
        // the shape numbers its walls. Start and Finish are later checked at exactly these two
        // walls.
        g.entranceWall = openings[0];
        g.exitWall = openings[1];
        g.entrance = g.WallAt(openings[0]).inside;
        g.exit = g.WallAt(openings[1]).inside;
        if (g.CellAt(g.entrance).place.column != 0)
            return "the entrance is not in the first column";
        // The cell with the highest number supplies the last column, which saves a formula for
        // each shape. This relies on shapes numbering their cells so that the last one lies in the
        // last column.
        if (g.CellAt(g.exit).place.column !=
            c.cells->CellAt(static_cast<maze::CellId>(c.cells->CellCount() - 1)).place.column)
            return "the exit is not in the last column";
    }
    // Checked last, when the openings are known to be right. An empty string means no fault here
    // as well, so the result is passed straight on.
    return SpanningTreeFault(g);
}

// Marks the route's cells with 1 in a vector indexed by cell, the same form as a reading's
// `route`, so the two compare directly. `g` needs its entrance and exit, as MazeFault leaves them.
std::vector<char> RouteCells(const maze::MazeGraph& g) {
    std::vector<char> on(static_cast<std::size_t>(g.CellCount()), 0);
    for (maze::CellId c : maze::FindRoute(g)) on[maze::Index(c)] = 1;
    return on;
}

class ShapeFiles : public ProgramTest {};

// The puzzle SVG is the reference for each of the twelve runs of shape, kind and seed. Its walls
// give the graph, the graph gives the route, and the answer files, both picture formats and the
// PDF must show the same walls or that route.
TEST_F(ShapeFiles, SvgPicturesAndPdfHoldOnePerfectMazeAndItsRoute) {
    for (const ShapeCase& c : Cases())
        for (const char* kind : {"backtracker", "wilson"})
            for (int seed : {11, 12}) {
                const std::string what =
                    std::string(c.shape) + " " + kind + " seed " + std::to_string(seed);
                // With an answer key, the SVG and the pictures come with a second file named
                // "-answer", while the PDF carries the answer as its second page.
                const QStringList args{"--shape",     c.shape, "--size", c.size,
                                       "--kind",      kind,    "--seed", QString::number(seed),
                                       "--answer-key"};
                for (const char* name : {"m.svg", "m.png", "m.bmp", "m.pdf"}) {
                    const RunResult r = Make(args + QStringList{"-o", name});
                    // Stops the test at once: the names are reused for each combination, so after
                    // a failed run the files of the one before would be read in its place.
                    ASSERT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
                }
                const ShapeReading svg = ReadShapeSvg(Bytes("m.svg"), *c.cells);
                maze::MazeGraph g;
                // Has to hold before going on, since RouteCells below follows the graph this call
                // fills in.
                ASSERT_EQ(MazeFault(svg, c, g), "") << what;
                // The puzzle itself must not give the answer away, so no cell of it may be marked
                // as route.
                EXPECT_EQ(std::count(svg.route.begin(), svg.route.end(), 1), 0) << what;
                ASSERT_FALSE(RenderSvg(Path("m.svg")).isNull()) << what << ": rsvg-convert refused";

                const ShapeReading svgAnswer = ReadShapeSvg(Bytes("m-answer.svg"), *c.cells);
                // Drawing the answer may add marks but must not move, drop or add a wall.
                EXPECT_EQ(svgAnswer.closed, svg.closed) << what;
                EXPECT_EQ(svgAnswer.route, RouteCells(g)) << what << ": the SVG's answer";

                for (const char* picture : {"png", "bmp"}) {
                    const QImage puzzle(Path(QStringLiteral("m.%1").arg(picture)));
                    const QImage answer(Path(QStringLiteral("m-answer.%1").arg(picture)));
                    const ShapeReading p = ReadShapePicture(puzzle, *c.cells);
                    // The fault is looked at before the walls, so that an unreadable picture is
                    // reported with its reason and not as a long difference between two vectors.
                    ASSERT_EQ(p.fault, "") << what;
                    EXPECT_EQ(p.closed, svg.closed) << what << ": the " << picture;
                    EXPECT_EQ(ReadShapePicture(answer, *c.cells).route, RouteCells(g))
                        << what << ": the " << picture << "'s answer";
                }

                // Page 0 is the puzzle and page 1 the answer. The puzzle page is compared for its
                // walls and the answer page for its route.
                const std::vector<QImage> pages = RenderPdf(Path("m.pdf"), 100);
                ASSERT_EQ(pages.size(), 2u) << what;
                EXPECT_EQ(ReadShapePicture(pages[0], *c.cells).closed, svg.closed)
                    << what << ": the PDF";
                EXPECT_EQ(ReadShapePicture(pages[1], *c.cells).route, RouteCells(g))
                    << what << ": the PDF's answer";
            }
}

TEST_F(ShapeFiles, EveryKindThatCarvesAnyGraphMakesEachShapeItsOwnWay) {
    for (const ShapeCase& c : Cases()) {
        // Holds the closed walls of each maze, so equal mazes fall together. If two of the five
        // kinds carved the same maze from seed 8, the set would end with four entries and the
        // count below would fail.
        std::set<std::vector<char>> mazes;
        for (const char* kind : {"backtracker", "prim", "kruskal", "wilson", "hunt-and-kill"}) {
            const std::string what = std::string(c.shape) + " " + kind;
            const RunResult r = Make({"--shape", c.shape, "--size", c.size, "--kind", kind,
                                      "--seed", "8", "-o", "m.svg"});
            ASSERT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
            const ShapeReading read = ReadShapeSvg(Bytes("m.svg"), *c.cells);
            maze::MazeGraph g;
            EXPECT_EQ(MazeFault(read, c, g), "") << what;
            mazes.insert(read.closed);
        }
        // The same seed carves another maze with each kind.
        EXPECT_EQ(mazes.size(), 5u) << c.shape;
    }
}

TEST_F(ShapeFiles, CirclesRingWallsAreArcsAndStraightRunsAreWhole) {
    // A closed ring is one path of arcs; no two drawn lines touch end to end on one line.
    const RunResult r = Make({"--shape", "circle", "--size", "4", "--seed", "3", "-o", "c.svg"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString svg = QString::fromUtf8(Bytes("c.svg"));
    // The path must go from its move straight to an arc command. The next check looks in the same
    // place for a curve command, which would mean that a ring was approximated instead of drawn as
    // a true arc.
    EXPECT_TRUE(svg.contains(QRegularExpression("<path d=\"M[-0-9. ]+A"))) << "no arc";
    EXPECT_FALSE(svg.contains(QRegularExpression("<path d=\"M[-0-9. ]+C"))) << "a wall as curves";
    EXPECT_TRUE(svg.contains("stroke-linejoin=\"round\""));
    EXPECT_TRUE(svg.contains("stroke-linecap=\"round\""));
    struct Line {
        double x1, y1, x2, y2;
    };
    std::vector<Line> lines;
    // Matches paths that begin with one straight piece, so arcs are left out and the list holds
    // straight wall runs with their two ends.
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
            // Both orders of a pair are visited, because the test below compares the end of `a`
            // with the start of `b`; the other order covers the end of `b` and the start of `a`.
            if (i == j) continue;
            const Line a = lines[i], b = lines[j];
            const bool touch = std::hypot(a.x2 - b.x1, a.y2 - b.y1) < 1e-3;
            // The cross product is zero for parallel lines. Runs (0,0)-(1,0) and (1,0)-(2,0) touch
            // and give 1*0 - 0*1 = 0, which fails as one run drawn in two pieces. With (1,0)-(1,1)
            // as the second run it is 1*1 - 0*0 = 1, an ordinary corner, which passes.
            const double cross = (a.x2 - a.x1) * (b.y2 - b.y1) - (a.y2 - a.y1) * (b.x2 - b.x1);
            EXPECT_FALSE(touch && std::abs(cross) < 1e-6)
                << "lines " << i << " and " << j << " are one run drawn as two";
        }
}

// The wall runs of a page as pdftocairo writes them in SVG: the paths stroked with round caps,
// each straight piece longer than a hundredth of their units and each subpath of curves.
struct PdfRuns {
    // Both counts are -1 when the page could not be converted or read. That can't equal a count
    // taken from the SVG, so the comparison fails instead of passing on nothing.
    int lines = 0;
    int curves = 0;
};
// Converts the first page to SVG, picks out the stroked paths and walks the commands of each one,
// keeping the pen's place in `at` and noting in `curved` whether the present subpath has held a
// curve.
PdfRuns PdfWallRuns(const QString& pdf) {
    QTemporaryDir out;
    QProcess p;
    p.start("pdftocairo", {"-svg", "-f", "1", "-l", "1", pdf, out.filePath("page.svg")});
    PdfRuns runs;
    // waitForFinished also returns false when the program could not be started, so a missing
    // pdftocairo ends here too and not in an empty count.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {-1, -1};
    QFile file(out.filePath("page.svg"));
    if (!file.open(QIODevice::ReadOnly)) return {-1, -1};
    const QString svg = QString::fromUtf8(file.readAll());
    // Depends on the order in which the style lists its properties: "fill:none" first and the
    // round cap somewhere after it. Filled shapes such as letters and other strokes without round
    // caps are passed over.
    static const QRegularExpression path(
        "<path style=\"fill:none;[^\"]*stroke-linecap:round;[^\"]*\" d=\"([^\"]*)\"");
    // Splits path data into a command letter and all text up to the next one, so "M 0 0 L 5 0"
    // gives M with two numbers and L with two.
    static const QRegularExpression piece("([MLCZ])([^MLCZ]*)");
    for (auto it = path.globalMatch(svg); it.hasNext();) {
        maze::Point at;
        bool curved = false;
        for (auto m = piece.globalMatch(it.next().captured(1)); m.hasNext();) {
            const QRegularExpressionMatch e = m.next();
            const std::vector<double> v = shape_readback::Numbers(e.captured(2));
            const QString op = e.captured(1);
            // A move or a close ends the subpath before it, which adds one if it held a curve,
            // however many. "M C C Z" sets the flag twice but counts once, at the Z; the flag is
            // then cleared, so the count after the loop adds nothing more.
            if (op == "M" || op == "Z") {
                runs.curves += curved;
                curved = false;
            }
            if (op == "C") curved = true;
            // Measured from the pen's last place, so a line command that goes nowhere is not taken
            // for a wall.
            if (op == "L" && v.size() == 2 && std::hypot(v[0] - at.x, v[1] - at.y) > 0.01)
                ++runs.lines;
            // The last two numbers are the end point for each command that has any: a move or a
            // line has two numbers, a curve six. A close has none and leaves the pen's place as it
            // was.
            if (v.size() >= 2) at = {v[v.size() - 2], v[v.size() - 1]};
        }
        // Counts a curved subpath that runs to the end of the data without a close.
        runs.curves += curved;
    }
    return runs;
}

TEST_F(ShapeFiles, PdfDrawsTheSvgsWallRunsWithTheRingsAsCurves) {
    for (const ShapeCase& c : Cases()) {
        // No kind is named, so both runs fall to the same default, and with the same seed the two
        // files hold the same maze.
        const QStringList maze{"--shape", c.shape, "--size", c.size, "--seed", "3"};
        ASSERT_EQ(Make(maze + QStringList{"-o", "m.svg"}).status, 0) << c.shape;
        ASSERT_EQ(Make(maze + QStringList{"-o", "m.pdf"}).status, 0) << c.shape;
        const QString svg = QString::fromUtf8(Bytes("m.svg"));
        // The quote and "/>" right after the second point restrict this to paths of exactly one
        // line, so the number found is the number of straight wall runs.
        const int lines =
            static_cast<int>(svg.count(QRegularExpression("<path d=\"M[-0-9. ]+L[-0-9. ]+\"/>")));
        const int arcs = static_cast<int>(svg.count(QRegularExpression("<path d=\"M[-0-9. ]+A")));
        // Guards the comparison below: had the pattern stopped matching the SVG's form, zero lines
        // would have to be noticed here.
        ASSERT_GT(lines, 0) << c.shape;
        // Arcs must appear for the circle and must not appear for hexagons and triangles.
        EXPECT_EQ(arcs > 0, c.round) << c.shape;
        // One straight line a run, one curved path a run of arcs: a ring drawn as a polyline
        // would add lines.
        const PdfRuns pdf = PdfWallRuns(Path("m.pdf"));
        EXPECT_EQ(pdf.lines, lines) << c.shape;
        EXPECT_EQ(pdf.curves, arcs) << c.shape;
    }
}

// The puzzle file supplies walls and route, and the answer file supplies the drawn line. The line
// is then checked twice: it has to visit the centres of the route's cells in order, and samples
// along it have to keep clear of closed walls.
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
        // Points come as a flat list of x and y in turn. They are compared with cell centres
        // without conversion, so they are in the maze's own units.
        for (std::size_t k = 0; k + 1 < v.size(); k += 2) line.push_back({v[k], v[k + 1]});
        // Every cell of the route, in order, is a corner of the line.
        std::size_t at = 0;
        for (maze::CellId cell : maze::FindRoute(g)) {
            const maze::Point centre = g.CellAt(cell).centre;
            // `at` moves forward and is never set back, so the centres must turn up in the route's
            // order. Corners between two centres are allowed and skipped, since a line may bend on
            // its way through an opening.
            while (at < line.size() &&
                   std::hypot(line[at].x - centre.x, line[at].y - centre.y) > 1e-3)
                ++at;
            // Once `at` reaches the end, no corner is left for this cell or the ones after it, so
            // the test stops here.
            ASSERT_LT(at, line.size()) << c.shape << ": cell " << maze::Index(cell) << " missed";
        }
        // No point of the line comes near a closed wall, but where it passes an opening.
        for (std::size_t k = 0; k + 1 < line.size(); ++k)
            for (int step = 1; step < 10; ++step) {
                // Nine samples inside each piece, from a tenth to nine tenths of the way. The
                // corners themselves are not sampled.
                const double t = step / 10.0;
                const maze::Point p{line[k].x + t * (line[k + 1].x - line[k].x),
                                    line[k].y + t * (line[k + 1].y - line[k].y)};
                for (int w = 0; w < g.WallCount(); ++w) {
                    // Open walls are where the line is meant to pass, the border's entrance
                    // included, so they are left out.
                    if (g.IsOpen(static_cast<maze::WallId>(w))) continue;
                    const maze::WallShape& s = g.WallAt(static_cast<maze::WallId>(w)).shape;
                    shape_readback::Drawn wall{s.from, s.to, s.arc, s.centre, 0, 0, 0};
                    // A straight wall needs its two ends alone. Radius, start angle and sweep are
                    // filled in for an arc, and the distance to it depends on them.
                    if (s.arc) {
                        wall.radius = std::hypot(s.from.x - s.centre.x, s.from.y - s.centre.y);
                        wall.start = std::atan2(s.from.y - s.centre.y, s.from.x - s.centre.x);
                        // The difference of two atan2 angles may be negative or zero, so full
                        // turns are added until it is positive. From 170 to -170 degrees it is
                        // -340, which becomes 20. A ring that starts and ends at one point has 0,
                        // which becomes a whole turn instead of an empty arc.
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

// The unit normal of border wall `w` of `s`, pointing out of the maze.
maze::Point Outward(const maze::MazeShape& s, maze::WallId w) {
    const maze::Wall& wall = s.WallAt(w);
    const maze::Point mid = WallMiddle(wall.shape);
    // For an arc the normal runs from its centre through the wall's middle. For a straight wall it
    // is the wall's direction turned by a right angle: from (0,0) to (1,0) gives (0,-1).
    maze::Point n =
        wall.shape.arc
            ? maze::Point{mid.x - wall.shape.centre.x, mid.y - wall.shape.centre.y}
            : maze::Point{wall.shape.to.y - wall.shape.from.y, wall.shape.from.x - wall.shape.to.x};
    const double length = std::hypot(n.x, n.y);
    n = {n.x / length, n.y / length};
    const maze::Point c = s.CellAt(wall.inside).centre;
    // The turned direction depends on which end the wall starts from, so its sign is settled by
    // the cell inside. With the wall's middle at (0.5,0) and the cell's centre at (0.5,0.5),
    // (0,-1) gives a product of 0.5 and stays; (0,1) would give -0.5 and be turned round.
    if (n.x * (mid.x - c.x) + n.y * (mid.y - c.y) < 0) n = {-n.x, -n.y};
    return n;
}

// A picture of a maze read back: the reading, the maze it shows, and the pixels of its marks'
// arrows and their gap from the border, which are a quarter and a twenty-fourth of an inch.
struct MarkedPicture {
    QImage image;
    ShapeReading reading;
    maze::MazeGraph graph;
    double arrow = 0;
    double gap = 0;
    // Takes a point from maze units to pixels through the scale and offset found by the reading,
    // so `reading` has to be filled in before any call.
    maze::Point At(maze::Point p) const { return reading.InPicture(p); }
};

// Where an arrow stands wrong at opening `w` of `p`: along the wall's outward normal, a gap off
// its middle, its shaft dark from end to end, its head at the end nearer the maze when `into`.
std::string ArrowFault(const MarkedPicture& p, maze::WallId w, bool into) {
    const maze::Point m = p.At(WallMiddle(p.graph.WallAt(w).shape));
    // The normal is found in maze units and used as a direction among pixels, which holds as long
    // as the picture has the same scale across and down.
    const maze::Point n = Outward(p.graph.Shape(), w);
    // Looks for ink `t` pixels outwards from the opening and `across` pixels to the side, in a
    // square of `reach` pixels each way. With the normal (0,-1), t = 10 and across = 2, it looks 2
    // pixels right of the opening's middle and 10 above it.
    const auto dark = [&](double t, double across, int reach) {
        const double x = m.x + n.x * t - n.y * across, y = m.y + n.y * t + n.x * across;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (Dark(p.image, static_cast<int>(std::lround(x)) + dx,
                         static_cast<int>(std::lround(y)) + dy))
                    return true;
        return false;
    };
    int shaft = 0, samples = 0;
    // Samples the middle of the arrow pixel by pixel, clear of both ends, where the head could be.
    // At 100 dpi the arrow is 25 pixels long and the gap about 4.2, so t runs from about 11.7 to
    // 21.7. The reach of 1 forgives a shaft that lies a pixel off.
    for (double t = p.gap + 0.3 * p.arrow; t <= p.gap + 0.7 * p.arrow; t += 1, ++samples)
        shaft += dark(t, 0, 1);
    if (shaft < samples) return "no shaft on the normal";
    // The dark width across the arrow near either end: the head's sides spread there.
    const auto width = [&](double t) {
        // Counts dark samples and hides the normal of the same name, which `dark` goes on using.
        // Steps of half a pixel across half the arrow's length give 26 samples for an arrow of 25
        // pixels, so the result is in half pixels.
        int n = 0;
        for (double k = -0.25 * p.arrow; k <= 0.25 * p.arrow; k += 0.5) n += dark(t, k, 0);
        return n;
    };
    // Taken at equal distances from both ends, 12 percent in from each, so that the two widths can
    // be compared fairly.
    const int nearEnd = width(p.gap + 0.12 * p.arrow), farEnd = width(p.gap + 0.88 * p.arrow);
    // The end with the head must be wider by at least three samples. Equal widths are a fault
    // whichever way the arrow should point, so a bare line doesn't pass as an arrow.
    if (into ? nearEnd <= farEnd + 2 : farEnd <= nearEnd + 2)
        return "its head at the wrong end (" + std::to_string(nearEnd) + " near, " +
               std::to_string(farEnd) + " far)";
    return "";
}

// Where a word stands wrong, its middle `at` in the picture: beside opening `w`, outside the
// maze, no further than four arrows from it; for the centre (`w` none) inside the centre disc,
// in the half the route does not come through.
std::string WordFault(const MarkedPicture& p, std::optional<maze::WallId> w, maze::Point at) {
    const maze::MazeGraph& g = p.graph;
    if (w) {
        const maze::Point m = p.At(WallMiddle(g.WallAt(*w).shape));
        const maze::Point n = Outward(g.Shape(), *w);
        // The part of the word's offset that lies along the outward normal. Positive is outside
        // the wall, so a word beside the opening but level with the border gives 0 and is refused.
        const double out = (at.x - m.x) * n.x + (at.y - m.y) * n.y;
        if (out <= 0) return "the word is not outside its opening";
        // Four arrows of a quarter inch make one inch, whatever the picture's resolution.
        if (std::hypot(at.x - m.x, at.y - m.y) > 4 * p.arrow) return "the word is far off";
        return "";
    }
    const maze::Point centre = p.At(g.CellAt(g.exit).centre);
    // `sx` is the picture's pixels for one maze unit, and the centre disc has a radius of one
    // unit, so it serves as the disc's radius in pixels.
    if (std::hypot(at.x - centre.x, at.y - centre.y) > p.reading.sx)
        return "the word is not in the centre disc";
    const std::vector<maze::CellId> route = maze::FindRoute(g);
    // The middle of the wall between the exit and the cell before it on the route, which is where
    // the way comes into the centre. This needs a route of at least two cells.
    const maze::Point in =
        p.At(WallMiddle(g.WallAt(*g.WallBetween(route[route.size() - 2], g.exit)).shape));
    // The product is positive when the word and the way in lie on the same side of the centre's
    // height. With the way in 20 pixels below, a word 12 below gives 240 and is refused, while one
    // 12 above gives -240 and passes. Zero is refused too.
    if ((at.y - centre.y) * (in.y - centre.y) >= 0) return "the word is on the route's side";
    return "";
}

// The middle of each word pdftotext finds on the first page, in pixels at `dpi`.
std::map<QString, maze::Point> PdfWords(const QString& pdf, int dpi) {
    const RunResult r = RunProgram("pdftotext", {"-bbox", "-l", "1", pdf, "-"});
    std::map<QString, maze::Point> words;
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)"
        "</word>");
    // pdftotext measures in points, 72 to the inch. At 100 dpi a word from 72 to 108 points has
    // its middle at 90 points, which is pixel 125.
    const double perPoint = dpi / 72.0;
    for (auto it = word.globalMatch(QString::fromUtf8(r.out)); it.hasNext();) {
        const auto m = it.next();
        // The word's text is the key, so if it occurs twice on the page the later one replaces the
        // earlier.
        words[m.captured(5)] = {
            (m.captured(1).toDouble() + m.captured(3).toDouble()) / 2 * perPoint,
            (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2 * perPoint};
    }
    return words;
}

// What xmllint reads at `path` of an SVG file.
QString SvgValue(const QString& svg, const QString& path) {
    // string() turns the first match into text and also accepts a count, which then comes back as
    // a text such as "2". A path that matches nothing gives an empty string, as a failed run does.
    // Callers name elements by local-name() because SVG elements live in a namespace that a bare
    // XPath name would not match.
    const RunResult r = RunProgram("xmllint", {"--xpath", "string(" + path + ")", svg});
    return r.status == 0 ? QString::fromUtf8(r.out).trimmed() : QString();
}

// Each format gets its own way to a picture and its resolution, and from there the checks are
// shared: the maze is read, then the arrows are looked for at its openings, then the words beside
// them. The arrow's length and gap are fixed in inches, so a wrong `dpi` would shift each sample.
TEST_F(ShapeFiles, StartAndFinishMarkTheOpeningsOfEveryShapeInEveryFormat) {
    std::vector<ShapeCase> cases = Cases();
    // The rectangle is added here alone; the other tests take their shapes from Cases().
    cases.insert(cases.begin(), {"rect",
                                 "10x8",
                                 maze::RectangleShape(10, 8),
                                 false,
                                 {10, 8, cli::MazeKind::Walkers, cli::MazeShapeKind::Rect}});
    constexpr int kDpi = 100;
    constexpr double kArrowInches = 0.25, kGapInches = 1.0 / 24;
    // The SVG rendered this wide.
    constexpr int kSvgPixels = 1200;
    for (const ShapeCase& c : cases)
        for (const char* language : {"en", "de"}) {
            const bool english = QString(language) == "en";
            // The language changes the words and not the geometry, so one shape is enough for
            // German: four shapes in English and one in German make fifteen runs.
            if (!english && QString(c.shape) != "hex") continue;
            // German keeps "Start".
            const QString start = "Start", finish = english ? "Finish" : "Ziel";
            for (const char* format : {"pdf", "svg", "png"}) {
                const std::string what = std::string(c.shape) + " " + format + " " + language;
                const QString name = QStringLiteral("m.%1").arg(format);
                const RunResult r = Make({"--shape", c.shape, "--size", c.size, "--seed", "5",
                                          "--language", language, "-o", name});
                ASSERT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
                MarkedPicture p;
                double dpi = kDpi;
                if (QString(format) == "pdf") {
                    const std::vector<QImage> pages = RenderPdf(Path(name), kDpi);
                    ASSERT_EQ(pages.size(), 1u) << what;
                    p.image = pages[0];
                } else if (QString(format) == "svg") {
                    const RunResult lint = RunProgram("xmllint", {"--noout", Path(name)});
                    ASSERT_EQ(lint.status, 0) << what << ": " << lint.err.toStdString();
                    p.image = RenderSvg(Path(name), kSvgPixels);
                    // The document's units are twips.
                    const QStringList box =
                        SvgValue(Path(name), "/*[local-name()='svg']/@viewBox").split(' ');
                    ASSERT_EQ(box.size(), 4) << what;
                    // Pixels for each inch of the document. If the view box were 12240 twips wide,
                    // 8.5 inches, 1200 pixels would make about 141 to the inch, and the arrow
                    // about 35 pixels long.
                    dpi = kTwipsPerInch * kSvgPixels / box[2].toDouble();
                } else {
                    p.image = QImage(Path(name));
                    // The picture file states its resolution in dots per metre, and an inch is
                    // 0.0254 metres: 3937 dots per metre make 100 dpi.
                    dpi = p.image.dotsPerMeterX() * 0.0254;
                }
                ASSERT_FALSE(p.image.isNull()) << what;
                p.arrow = kArrowInches * dpi;
                p.gap = kGapInches * dpi;
                // The marks leave the maze as it is.
                p.reading = ReadShapePicture(p.image, *c.cells);
                // Fills in `p.graph` with the openings at which the arrows and words are looked
                // for below.
                ASSERT_EQ(MazeFault(p.reading, c, p.graph), "") << what;
                EXPECT_EQ(ArrowFault(p, *p.graph.entranceWall, true), "") << what << ": Start";
                // Two openings mean an arrow at each. A round maze has no exit wall, so its word
                // is looked for as ink in the centre.
                if (p.graph.exitWall) {
                    EXPECT_EQ(ArrowFault(p, *p.graph.exitWall, false), "") << what << ": Finish";
                } else {
                    // The word is ink in the half of the centre disc away from the route,
                    // none of it in the other half.
                    const maze::MazeGraph& g = p.graph;
                    const maze::Point centre = p.At(g.CellAt(g.exit).centre);
                    const std::vector<maze::CellId> route = maze::FindRoute(g);
                    const maze::WallId in = *g.WallBetween(route[route.size() - 2], g.exit);
                    // Compared in maze units, where half the shape's height is the centre's own
                    // height.
                    const bool routeBelow = WallMiddle(g.WallAt(in).shape).y > g.Shape().height / 2;
                    int wordSide = 0, routeSide = 0;
                    // Four fifths of the disc's radius, which keeps the disc's wall out of the
                    // count.
                    const double reach = 0.8 * p.reading.sx;
                    for (int y = static_cast<int>(centre.y - reach); y <= centre.y + reach; ++y)
                        for (int x = static_cast<int>(centre.x - reach); x <= centre.x + reach;
                             ++x) {
                            const double dy = (y - centre.y) / p.reading.sy;
                            // Besides the pixels outside the reach, a band of a tenth of a unit on
                            // either side of the middle is left out, so that ink right at the
                            // dividing line counts for neither half.
                            if (std::hypot(x - centre.x, y - centre.y) > reach ||
                                std::abs(dy) < 0.1 || !Dark(p.image, x, y))
                                continue;
                            // `dy > 0` is below the centre. If the route comes in from below, a
                            // dark pixel above gives false against true and goes to the word's
                            // side; one below goes to the route's side.
                            ++((dy > 0) == routeBelow ? routeSide : wordSide);
                        }
                    EXPECT_GT(wordSide, 10) << what << ": no word in the centre";
                    EXPECT_EQ(routeSide, 0) << what << ": ink on the route's side of the centre";
                }
                // The words, in the run's language, beside their openings.
                std::map<QString, maze::Point> words;
                if (QString(format) == "pdf") {
                    words = PdfWords(Path(name), kDpi);
                } else if (QString(format) == "svg" && QString(c.shape) != "rect") {
                    // Converts the places written in the SVG's twips to pixels of the rendered
                    // picture, in which the openings are measured.
                    const double perTwip = dpi / kTwipsPerInch;
                    for (const char* cls : {"start", "finish"}) {
                        const QString at =
                            QStringLiteral("//*[local-name()='text'][@class='%1']").arg(cls);
                        // The key is the text found in the element, so a word in the wrong
                        // language ends up under another key and fails the counts below.
                        words[SvgValue(Path(name), at)] = {
                            SvgValue(Path(name), at + "/@x").toDouble() * perTwip,
                            SvgValue(Path(name), at + "/@y").toDouble() * perTwip};
                    }
                } else if (QString(format) == "svg") {
                    // For the rectangle's SVG the words are found by their text and not by a
                    // class: each must stand in exactly one text element.
                    for (const QString& word : {start, finish})
                        EXPECT_EQ(
                            SvgValue(Path(name),
                                     QStringLiteral(
                                         "count(//*[local-name()='text'][normalize-space(.)='%1'])")
                                         .arg(word)),
                            "1")
                            << what << ": " << word.toStdString();
                }
                // A PNG has no text to read and the rectangle's SVG was checked just above, so
                // neither has places to compare.
                if (words.empty()) continue;
                ASSERT_EQ(words.count(start), 1u) << what;
                ASSERT_EQ(words.count(finish), 1u) << what;
                EXPECT_EQ(WordFault(p, p.graph.entranceWall, words[start]), "")
                    << what << ": Start";
                // Where the centre is too small for the word in legible type, it holds a dot and
                // the word stands under the maze.
                const bool under =
                    QString(format) == "svg" &&
                    SvgValue(Path(name),
                             "count(//*[local-name()='circle'][@class='finish-dot'])") == "2";
                if (under)
                    EXPECT_GT(words[finish].y, p.At({0, p.graph.Shape().height}).y) << what;
                else
                    EXPECT_EQ(WordFault(p, p.graph.exitWall, words[finish]), "")
                        << what << ": Finish";
            }
        }
}

// The words of every page of `pdf` as pdftotext -bbox reads them, in points, with the page's size.
struct PdfWord {
    QString text;
    double left, top, right, bottom;
};
struct PdfPage {
    double width = 0, height = 0;
    std::vector<PdfWord> words;
};
std::vector<PdfPage> PdfPagesWords(const QString& pdf) {
    const RunResult r = RunProgram("pdftotext", {"-bbox", pdf, "-"});
    std::vector<PdfPage> pages;
    // One pattern with two alternatives keeps pages and words in the order of the output. A page
    // fills groups 1 and 2, a word groups 3 to 7, so an empty group 1 marks a word.
    static const QRegularExpression item(
        "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.]+)\" "
        "yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    for (auto it = item.globalMatch(QString::fromUtf8(r.out)); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!pages.empty()) {
            // Words follow the page they stand on, so each goes to the page opened last.
            pages.back().words.push_back({m.captured(7), m.captured(3).toDouble(),
                                          m.captured(4).toDouble(), m.captured(5).toDouble(),
                                          m.captured(6).toDouble()});
        }
    }
    return pages;
}

// The PDF is checked through its words and rendered pages, the SVG through the numbers written in
// it, both for each answer style. The word must be as large as Start, and its dots must not touch
// the maze's walls or the room kept for the answer.
TEST_F(ShapeFiles, ALargeRoundMazesFinishStandsUnderItAfterADotInLegibleType) {
    // 6 points, in the PDF's points and the SVG's twips.
    constexpr double kLeastPoints = 6, kLeastTwips = 120;
    constexpr int kDpi = 100;
    for (const char* style : {"bars", "line"}) {
        for (const int perPage : {1, 4}) {
            const std::string what =
                std::string(style) + ", " + std::to_string(perPage) + " a page";
            const RunResult r = Make({"--shape", "circle", "--size", "40", "--seed", "5", "--count",
                                      "4", "--per-page", QString::number(perPage), "--answer-key",
                                      "--answer-style", style, "-o", "m.pdf"});
            ASSERT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
            const std::vector<PdfPage> pages = PdfPagesWords(Path("m.pdf"));
            const std::vector<QImage> images = RenderPdf(Path("m.pdf"), kDpi);
            // Four mazes and four answers make eight drawings: eight pages with one a page, two
            // pages with four.
            ASSERT_EQ(pages.size(), 8u / perPage) << what;
            ASSERT_EQ(images.size(), pages.size()) << what;
            for (std::size_t k = 0; k < pages.size(); ++k) {
                const PdfPage& page = pages[k];
                int starts = 0, finishes = 0;
                double startHeight = 0;
                // A first pass finds the height of Start, so that Finish can be compared with it
                // whichever of them comes first in the output.
                for (const PdfWord& w : page.words) {
                    EXPECT_GE(w.left, 0) << what;
                    EXPECT_GE(w.top, 0) << what;
                    EXPECT_LE(w.right, page.width) << what;
                    EXPECT_LE(w.bottom, page.height) << what;
                    if (w.text == "Start") ++starts, startHeight = w.bottom - w.top;
                }
                for (const PdfWord& w : page.words) {
                    if (w.text != "Finish") continue;
                    ++finishes;
                    EXPECT_GE(w.bottom - w.top, kLeastPoints) << what;
                    EXPECT_NEAR(w.bottom - w.top, startHeight, 0.01) << what;
                    // A dot just before it, at the height of its letters.
                    const double perPoint = kDpi / 72.0;
                    const int y = static_cast<int>((w.top + w.bottom) / 2 * perPoint);
                    int ink = 0;
                    // Scans one row of pixels, level with the word's middle, over a stretch as
                    // wide as the word is high and ending at its left edge. A word from 700 to 709
                    // points down and 100 points in is scanned at row 978 from column 126 to 137.
                    for (int x = static_cast<int>((w.left - (w.bottom - w.top)) * perPoint);
                         x < static_cast<int>(w.left * perPoint); ++x)
                        ink += Dark(images[k], x, y) ? 1 : 0;
                    EXPECT_GT(ink, 0) << what << ": no dot before Finish on page " << k + 1;
                }
                EXPECT_EQ(starts, perPage) << what << " page " << k + 1;
                EXPECT_EQ(finishes, perPage) << what << " page " << k + 1;
            }
        }
        // The SVG and its answer: the word at the type of Start under the maze, a dot before it
        // and one in the centre disc, clear of its wall and of the answer's room at the centre.
        const RunResult r = Make({"--shape", "circle", "--size", "40", "--seed", "5",
                                  "--answer-key", "--answer-style", style, "-o", "m.svg"});
        ASSERT_EQ(r.status, 0) << style << ": " << r.err.toStdString();
        const auto shape = maze::CircleShape(40);
        for (const char* name : {"m.svg", "m-answer.svg"}) {
            const std::string what = std::string(style) + " " + name;
            const QString svg = Path(name);
            const QString finish = "//*[local-name()='text'][@class='finish']";
            const QString start = "//*[local-name()='text'][@class='start']";
            ASSERT_EQ(SvgValue(svg, finish), "Finish") << what;
            const double size = SvgValue(svg, finish + "/@font-size").toDouble();
            EXPECT_GE(size, kLeastTwips) << what;
            EXPECT_EQ(size, SvgValue(svg, start + "/@font-size").toDouble()) << what;
            const QStringList view = SvgValue(svg, "/*[local-name()='svg']/@viewBox").split(' ');
            ASSERT_EQ(view.size(), 4) << what;
            // The transform of the maze's group takes maze units to twips. Its three numbers give
            // the maze's corner and the size of one unit, and from those follow the centre and the
            // lower edge.
            static const QRegularExpression placed(
                "translate\\(([-0-9.]+) ([-0-9.]+)\\) scale\\(([0-9.]+)\\)");
            const auto m = placed.match(
                SvgValue(svg, "/*[local-name()='svg']/*[local-name()='g']/@transform"));
            ASSERT_TRUE(m.hasMatch()) << what;
            const double left = m.captured(1).toDouble(), top = m.captured(2).toDouble();
            const double unit = m.captured(3).toDouble();
            const maze::Point centre{left + unit * shape->width / 2,
                                     top + unit * shape->height / 2};
            const double mazeBottom = top + unit * shape->height;
            // `y` is the line the letters stand on, so a whole type size is taken off to reach
            // above their tops. Even that has to lie below the maze.
            EXPECT_GT(SvgValue(svg, finish + "/@y").toDouble() - size, mazeBottom) << what;
            EXPECT_LT(SvgValue(svg, finish + "/@y").toDouble(), view[3].toDouble()) << what;
            const QString dots = "//*[local-name()='circle'][@class='finish-dot']";
            ASSERT_EQ(SvgValue(svg, "count(" + dots + ")"), "2") << what;
            // XPath counts from 1. The brackets round the path make the number pick from all dots
            // of the document in order, and not from those within each parent.
            const auto dot = [&](int k, const char* attribute) {
                return SvgValue(svg, QStringLiteral("(%1)[%2]/@%3").arg(dots).arg(k).arg(attribute))
                    .toDouble();
            };
            // The first dot must be the one in the centre disc. Its distance from the centre plus
            // its radius has to stay within one unit, the disc's wall, and less its radius it has
            // to stay outside the answer's share.
            const double off = std::hypot(dot(1, "cx") - centre.x, dot(1, "cy") - centre.y);
            EXPECT_GT(dot(1, "r"), 0) << what;
            EXPECT_LT(off + dot(1, "r"), unit) << what << ": the dot meets the centre's wall";
            EXPECT_GT(off - dot(1, "r"), maze::kInsideAnswerShare * unit)
                << what << ": the dot meets the answer";
            // The second dot belongs to the word: wholly below the maze, wholly left of the word's
            // `x`, and still on the sheet.
            EXPECT_GT(dot(2, "cy") - dot(2, "r"), mazeBottom) << what;
            EXPECT_LT(dot(2, "cx") + dot(2, "r"), SvgValue(svg, finish + "/@x").toDouble()) << what;
            EXPECT_GT(dot(2, "cx") - dot(2, "r"), 0) << what;
        }
    }
}

TEST_F(ShapeFiles, ARoundMazesFinishReadsInTheCentreOfItsPictures) {
    for (const int rings : {2, 40})
        for (const auto& [language, finish] : {std::pair{"en", "Finish"}, {"it", "Arrivo"}})
            for (const char* format : {"png", "bmp"}) {
                const std::string what =
                    std::to_string(rings) + " rings " + language + " " + format;
                const QString name = QStringLiteral("m.%1").arg(format);
                const RunResult r = Make({"--shape", "circle", "--size", QString::number(rings),
                                          "--seed", "3", "--language", language, "-o", name});
                ASSERT_EQ(r.status, 0) << what << ": " << r.err.toStdString();
                // In this format setPixel takes a colour; in a picture with a palette the same
                // call would take an index.
                const QImage image = QImage(Path(name)).convertToFormat(QImage::Format_RGB32);
                const auto shape = maze::CircleShape(rings);
                const ShapeReading reading = ReadShapePicture(image, *shape);
                ASSERT_EQ(reading.fault, "") << what;
                // The centre disc, of one unit's radius, alone: its wall and all beyond it white.
                const maze::Point centre = reading.InPicture({shape->width / 2, shape->height / 2});
                const double radius = reading.sx;
                const QRect disc(
                    static_cast<int>(centre.x - radius), static_cast<int>(centre.y - radius),
                    static_cast<int>(2 * radius) + 1, static_cast<int>(2 * radius) + 1);
                QImage part = image.copy(disc);
                constexpr double kInsideTheWall = 2.5;
                // Paints out the wall and what lies beyond it, so that the text reader is not
                // given ring pieces to take for letters. Pixels of the cut-out are moved by the
                // disc's corner to compare them with the centre, and the edge lies 2.5 pixels
                // inside the radius to cover the wall's thickness.
                for (int y = 0; y < part.height(); ++y)
                    for (int x = 0; x < part.width(); ++x)
                        if (std::hypot(disc.left() + x - centre.x, disc.top() + y - centre.y) >
                            radius - kInsideTheWall)
                            part.setPixel(x, y, qRgb(255, 255, 255));
                EXPECT_EQ(ReadWords(part, 4, Path("centre.png")).toStdString(), finish) << what;
            }
}

// A batch of three from seed 40 uses 40, 41 and 42, so its third maze must equal the single one of
// seed 42 byte for byte, and a user can make one sheet of a batch again by its seed.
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
            // A PDF holds its answer inside the same file, so it has one pair to compare; the
            // other formats have a second pair for the answer files.
            QStringList pairs{QStringLiteral("b3.%1|s.%1").arg(format)};
            if (QString(format) != "pdf")
                pairs << QStringLiteral("b3-answer.%1|s-answer.%1").arg(format);
            for (const QString& pair : pairs) {
                const QStringList names = pair.split('|');
                const QByteArray a = Bytes(names[0]), b = Bytes(names[1]);
                ASSERT_FALSE(a.isEmpty()) << what;
                // With a seed given, a PDF is dated the same every time.
                EXPECT_EQ(a, b) << what << " " << names[0].toStdString();
            }
            // Without this, a program that ignored the seed would pass the comparison above.
            EXPECT_NE(Bytes(QStringLiteral("b1.%1").arg(format)),
                      Bytes(QStringLiteral("b3.%1").arg(format)))
                << what;
        }
}

TEST_F(ShapeFiles, WhatAShapeCannotDoIsRefusedWithOneLine) {
    struct Refusal {
        QStringList args;
        // A part of the message that has to name what was refused, so that the user can tell which
        // argument to change.
        const char* says;
    };
    // Kinds that a shape cannot carry, the text format, sizes outside the range or of the wrong
    // form, and an unknown shape. The case with nothing but "--shape hex" names no format, and the
    // message is still expected to speak of txt.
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
        // A refusal must leave nothing behind, not even an empty file. The folder is looked at
        // after each case, so the failure is reported with the arguments that caused it.
        EXPECT_TRUE(Files().isEmpty()) << what;
    }
}

// The JSON array of --stats=json on standard output.
QJsonArray StatsOf(const RunResult& r) {
    // Output that isn't an array is reported here and gives an empty one, on which the caller's
    // check of the size stops the test.
    const QJsonDocument doc = QJsonDocument::fromJson(r.out);
    EXPECT_TRUE(doc.isArray()) << r.out.toStdString();
    return doc.array();
}

TEST_F(ShapeFiles, StatsAndDifficultyMeasureTheMazesTheFilesHold) {
    for (const ShapeCase& c : Cases()) {
        const QStringList maze{"--shape", c.shape, "--size", c.size, "--seed", "5", "--count", "3"};
        std::map<std::string, QJsonArray> levels;
        for (const char* level : {"easy", "hard"}) {
            const RunResult r = Make(maze + QStringList{"--difficulty", level, "--stats=json"});
            ASSERT_EQ(r.status, 0) << c.shape << " " << level << ": " << r.err.toStdString();
            levels[level] = StatsOf(r);
            ASSERT_EQ(levels[level].size(), 3) << c.shape << " " << level;
        }
        // Every easy maze takes both solvers fewer steps than every hard one.
        for (const QJsonValue& e : levels["easy"])
            for (const QJsonValue& h : levels["hard"]) {
                // Each of the three easy mazes is compared with each of the three hard ones, nine
                // pairs in all, so the levels may not overlap anywhere.
                EXPECT_LT(e["wallFollowerSteps"].toInt(), h["wallFollowerSteps"].toInt())
                    << c.shape;
                EXPECT_LT(e["randomWalkSteps"].toDouble(), h["randomWalkSteps"].toDouble())
                    << c.shape;
            }
        // Each hard maze is the SVG's maze of its own seed, measured on what the file holds.
        std::uint64_t before = 4;
        for (const QJsonValue& v : levels["hard"]) {
            const QJsonObject m = v.toObject();
            const QString seed = m["seed"].toString();
            const std::string what = std::string(c.shape) + " seed " + seed.toStdString();
            // Asking for a level passes over seeds whose maze doesn't fit, so the seeds may have
            // gaps but have to rise. `before` starts at 4 to let 5, the first seed asked for,
            // count as new.
            EXPECT_GT(seed.toULongLong(), before) << what << ": seeds taken in order, each once";
            before = seed.toULongLong();
            EXPECT_EQ(m["shape"].toString(), QLatin1String(c.shape)) << what;
            EXPECT_EQ(m["cells"].toInt(), c.cells->CellCount()) << what;
            // Run without a difficulty: the seed that was reported must be enough to get the same
            // maze again. Its file is then read and measured independently of the numbers in the
            // JSON.
            const RunResult svg =
                Make({"--shape", c.shape, "--size", c.size, "--seed", seed, "-o", "alone.svg"});
            ASSERT_EQ(svg.status, 0) << what << ": " << svg.err.toStdString();
            maze::MazeGraph g;
            ASSERT_EQ(MazeFault(ReadShapeSvg(Bytes("alone.svg"), *c.cells), c, g), "") << what;
            const maze::MazeMeasures read = maze::Measure(g, maze::FindRoute(g));
            EXPECT_EQ(m["routeLength"].toInt(), read.routeLength) << what;
            EXPECT_EQ(m["deadEnds"].toInt(), read.deadEnds) << what;
            EXPECT_EQ(m["junctions"].toInt(), read.junctions) << what;
            EXPECT_EQ(m["wallFollowerSteps"].toInt(), read.wallFollowerSteps) << what;
            // The one measure that is not a whole number. The tolerance grows with it: at 2000
            // steps a difference of 0.002 is accepted.
            EXPECT_NEAR(m["randomWalkSteps"].toDouble(), read.wanderSteps, 1e-6 * read.wanderSteps)
                << what;
        }
        // The measures as lines, where the text format is refused for the shape.
        const RunResult lines = Make(maze + QStringList{"--stats"});
        ASSERT_EQ(lines.status, 0) << c.shape << ": " << lines.err.toStdString();
        const QStringList text = QString::fromUtf8(lines.out).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(text.size(), 3) << c.shape;
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(
                text[k].startsWith(QStringLiteral("maze %1 seed %2: route ").arg(k + 1).arg(5 + k)))
                << text[k].toStdString();
    }
}

// The maze of place `place` of a page rendered at `dpi`, read within its place by its large dark
// parts, which neither its number above it nor the marks of its way in and out beside it are;
// a fault where it does not fill its place across or down, less the room of the number and the
// marks.
ShapeReading MazeOfPlace(const QImage& page, const QRectF& place, int dpi,
                         const maze::MazeShape& cells) {
    // Cuts the place out of the page first, so that lines of neighbouring mazes can't be taken for
    // walls of this one.
    const QImage part = PlaceOnPage(page, place, dpi);
    ShapeReading read = ReadShapePicture(part, cells);
    if (!read.fault.empty()) return read;
    // The number's band and a mark's arrow, its gap and its longest word, at most.
    constexpr double kMarksTwips = 60 + 360 + 60 + 700;
    const double pixels = static_cast<double>(dpi) / kTwipsPerInch;
    const double width = read.sx * cells.width, height = read.sy * cells.height;
    // A fault needs both directions to fall short. A maze keeps its proportions, so it usually
    // meets one pair of edges and leaves room at the other; filling either is enough.
    if (width < (place.width() - 2 * kMarksTwips) * pixels &&
        height < (place.height() - cli::HeadingHeight() - 2 * kMarksTwips) * pixels)
        read.fault = "the maze does not fill its place";
    return read;
}

TEST_F(ShapeFiles, EveryMazeOfASheetStandsInItsPlaceAndItsAnswerInTheSame) {
    constexpr int kDpi = 100, kPerPage = 4, kCount = 5, kSeed = 40;
    for (const ShapeCase& c : Cases()) {
        const QStringList maze{"--shape", c.shape,
                               "--size",  c.size,
                               "--seed",  QString::number(kSeed),
                               "--count", QString::number(kCount)};
        const RunResult r =
            Make(maze + QStringList{"--per-page", QString::number(kPerPage), "--answer-key",
                                    "--name-line", "--title", "Class 4B", "--instructions",
                                    "Find the way out.", "-o", "sheet.pdf"});
        // Five mazes at four a page take two sheets, and the answers take two more in the same
        // layout.
        ASSERT_EQ(r.status, 0) << c.shape << ": " << r.err.toStdString();
        // Each maze alone, as the reference of its place.
        ASSERT_EQ(Make(maze + QStringList{"-o", "m%n.svg"}).status, 0) << c.shape;
        const std::vector<QImage> pages = RenderPdf(Path("sheet.pdf"), kDpi);
        ASSERT_EQ(pages.size(), 4u) << c.shape << ": two sheets of puzzles, two of answers";
        // Asks the program's own planner for the places. Its arguments have to describe the same
        // sheet as the run above, or the cut-outs would miss the mazes.
        const cli::PagePlan plan =
            cli::PlanPage(QPageSize(QPageSize::A4), cli::PageMazeSize(c.request).width(),
                          cli::PageMazeSize(c.request).height(), {kPerPage, true, true, true});
        ASSERT_EQ(static_cast<int>(plan.places.size()), kPerPage);
        for (int k = 1; k <= kCount; ++k) {
            maze::MazeGraph g;
            const ShapeReading alone =
                ReadShapeSvg(Bytes(QStringLiteral("m%1.svg").arg(k)), *c.cells);
            ASSERT_EQ(MazeFault(alone, c, g), "") << c.shape << " maze " << k;
            // Maze 4 stands on sheet 0 in place 3, and maze 5 on sheet 1 in place 0. The answer
            // lies two pages further on in the same place, so the answer to maze 5 is on page 3.
            const int sheet = (k - 1) / kPerPage;
            const QRectF place = plan.places[static_cast<std::size_t>((k - 1) % kPerPage)];
            for (bool answer : {false, true}) {
                const std::string what =
                    std::string(c.shape) + " maze " + std::to_string(k) + (answer ? " answer" : "");
                const ShapeReading read =
                    MazeOfPlace(pages[static_cast<std::size_t>(sheet + (answer ? 2 : 0))], place,
                                kDpi, *c.cells);
                ASSERT_EQ(read.fault, "") << what;
                EXPECT_EQ(read.closed, alone.closed) << what;
                // The puzzle must show no marked cell at all, so it is compared with a vector of
                // zeros of the same length.
                EXPECT_EQ(read.route,
                          answer ? RouteCells(g) : std::vector<char>(alone.route.size(), 0))
                    << what;
            }
        }
        const QStringList texts = PdfPageTexts(Path("sheet.pdf"));
        ASSERT_EQ(texts.size(), 4) << c.shape;
        for (int p = 0; p < 4; ++p) {
            const bool answer = p >= 2;
            EXPECT_TRUE(texts[p].contains("Class 4B")) << c.shape << " page " << p;
            EXPECT_TRUE(texts[p].contains("Find the way out.")) << c.shape << " page " << p;
            // The line for a name belongs on the sheets that pupils fill in, while the title and
            // the instructions stand on all four pages.
            EXPECT_EQ(texts[p].contains("Name:"), !answer) << c.shape << " page " << p;
            // Pages 0 and 2 hold the first four mazes and state a range, 40 to 43. Pages 1 and 3
            // hold the fifth alone and state the single seed 44.
            const QString seeds = p % 2 == 0
                                      ? QStringLiteral("seeds %1\u2013%2").arg(kSeed).arg(kSeed + 3)
                                      : QStringLiteral("seed %1").arg(kSeed + 4);
            EXPECT_TRUE(texts[p].contains(seeds)) << c.shape << " page " << p;
        }
    }
}

// Each shape's sizes as the help and the manual page state them: the smallest and largest
// across and down, and the default, each a pattern's numbers in that order.
struct StatedSizes {
    cli::MazeShapeKind shape;
    const char* help;
    const char* manual;
};

TEST(ShapeLimits, TheHelpAndTheManualPageStateTheSizesThatAreTaken) {
    const StatedSizes stated[] = {
        {cli::MazeShapeKind::Hex,
         "a hex maze (\\d+) to (\\d+) hexagons across and down \\(default (\\d+)x(\\d+)\\)",
         "counts hexagons across and rows down, each from (\\d+) to (\\d+) \\(default "
         "(\\d+)x(\\d+)\\)"},
        {cli::MazeShapeKind::Triangle,
         "a triangle maze (\\d+) to (\\d+) triangles across and (\\d+) to (\\d+) rows \\(default "
         "(\\d+)x(\\d+)\\)",
         "counts triangles across, (\\d+) to (\\d+), and rows down, (\\d+) to (\\d+) \\(default "
         "(\\d+)x(\\d+)\\)"},
        {cli::MazeShapeKind::Circle,
         "a circle maze R, (\\d+) to (\\d+) rings round its centre \\(default (\\d+)\\)",
         "gives the number of rings, from (\\d+) to (\\d+) \\(default (\\d+)\\)"},
    };
    const RunResult help = RunProgram(MakeProgram(), {"--help"});
    ASSERT_EQ(help.status, 0);
    // Runs of white space become single spaces, so the patterns match wherever the help breaks its
    // lines.
    const QString helpText = QString::fromUtf8(help.out).simplified();
    QFile page(QStringLiteral(QW_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // Joins the manual's lines, dropping the argument and flag macros at the start of a line, so
    // that a sentence broken up by them reads as running text.
    const QString manual =
        QString::fromUtf8(page.readAll()).replace(QRegularExpression("\\n(\\.Ar |\\.Fl )?"), " ");
    for (const StatedSizes& s : stated) {
        const cli::ShapeEntry& e = cli::ShapeOf(s.shape);
        // Across from, to; down from, to; the default across and down.
        std::vector<int> expected{e.smallestAcross, e.largestAcross};
        // The hexagons' text gives one range for both directions, so two numbers cover it; the
        // triangles' text gives a range for each. The vector must follow the order of the
        // pattern's groups.
        if (s.shape == cli::MazeShapeKind::Triangle)
            expected.insert(expected.end(), {e.smallestDown, e.largestDown});
        expected.push_back(e.defaultAcross);
        if (!e.rings) expected.push_back(e.defaultDown);
        for (const auto& [where, text, pattern] :
             {std::tuple{"help", helpText, s.help}, {"manual page", manual, s.manual}}) {
            const QRegularExpressionMatch m = QRegularExpression(pattern).match(text);
            ASSERT_TRUE(m.hasMatch()) << e.name << ": not in the " << where;
            std::vector<int> numbers;
            for (int k = 1; k <= m.lastCapturedIndex(); ++k)
                numbers.push_back(m.captured(k).toInt());
            EXPECT_EQ(numbers, expected) << e.name << " in the " << where;
        }
        // What they state is taken, and one beyond it each way is not.
        const auto taken = [&](int across, int down) {
            const QString size =
                e.rings ? QString::number(across) : QStringLiteral("%1x%2").arg(across).arg(down);
            return std::holds_alternative<cli::MakeOptions>(cli::ParseCommandLine(
                {"quirkwall-make", "--shape", e.name, "--size", size, "-o", "m.svg"}));
        };
        // For rings there is one number, and `taken` leaves `down` out of the text, so the values
        // for down merely repeat those for across.
        const int low = e.smallestAcross, high = e.largestAcross;
        const int lowDown = e.rings ? low : e.smallestDown,
                  highDown = e.rings ? high : e.largestDown;
        EXPECT_TRUE(taken(low, lowDown)) << e.name;
        EXPECT_TRUE(taken(high, highDown)) << e.name;
        // One step beyond one limit at a time, with the other direction kept valid, so that a
        // refusal can be put down to the number being tested.
        EXPECT_FALSE(taken(low - 1, lowDown)) << e.name;
        EXPECT_FALSE(taken(high + 1, highDown)) << e.name;
        if (!e.rings) {
            EXPECT_FALSE(taken(low, lowDown - 1)) << e.name;
            EXPECT_FALSE(taken(high, highDown + 1)) << e.name;
        }
        const auto defaults =
            cli::ParseCommandLine({"quirkwall-make", "--shape", e.name, "-o", "m.svg"});
        ASSERT_TRUE(std::holds_alternative<cli::MakeOptions>(defaults)) << e.name;
        EXPECT_EQ(std::get<cli::MakeOptions>(defaults).columns, e.defaultAcross) << e.name;
        EXPECT_EQ(std::get<cli::MakeOptions>(defaults).rows, e.defaultDown) << e.name;
    }
}

TEST(ManPage, StatesTheBandsOfEachShapeAsTheProgramReadsThem) {
    QFile page(QStringLiteral(QW_MAN_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // Line breaks become spaces because an entry runs over several lines of the source, and the
    // pattern below spells it as one.
    const QString source = QString::fromUtf8(page.readAll()).replace('\n', ' ');
    for (const cli::ShapeEntry& shape : cli::MazeShapes()) {
        const cli::MazeRequest request{shape.defaultAcross, shape.defaultDown, shape.defaultKind,
                                       shape.shape};
        const QString size =
            shape.rings ? QStringLiteral("%1 rings").arg(shape.defaultAcross)
                        : QStringLiteral("%1x%2").arg(shape.defaultAcross).arg(shape.defaultDown);
        // Eight numbers: groups 1 to 4 are the random walk's edges, in the order easy below,
        // medium from, medium to, hard above; groups 5 to 8 are the same for the wall-follower.
        const QRegularExpressionMatch m =
            QRegularExpression(
                QStringLiteral("\\.It Cm %1 No %2 , Cm %3 random walk: easy below (\\d+), medium "
                               "(\\d+) to (\\d+), hard above (\\d+); wall-follower: easy below "
                               "(\\d+), medium (\\d+) to (\\d+), hard above (\\d+)\\.")
                    .arg(QLatin1String(shape.name), size,
                         QLatin1String(cli::KindName(shape.defaultKind))))
                .match(source);
        ASSERT_TRUE(m.hasMatch()) << shape.name << ": no bands in the manual page";
        // Computes the bands afresh from mazes of the shape's default size and kind. A change to
        // the carving or to the measures that moves an edge therefore fails here until the manual
        // page is brought up to date.
        const maze::LevelBands bands = maze::CalibrateBands(
            [&](std::uint64_t seed) { return cli::MakeMaze(request, seed, false).graph; });
        for (int k = 0; k < 4; ++k) {
            // The page states whole numbers, so the computed edges are rounded before they are
            // compared. For k = 0 this reads groups 1 and 5, for k = 3 groups 4 and 8.
            EXPECT_EQ(m.captured(1 + k).toLongLong(), std::llround(bands.wander[k]))
                << shape.name << " random walk, band edge " << k;
            EXPECT_EQ(m.captured(5 + k).toLongLong(), std::llround(bands.follower[k]))
                << shape.name << " wall-follower, band edge " << k;
        }
    }
}

TEST_F(ShapeFiles, RectIsTheDefaultShapeByteForByte) {
    for (const char* name : {"a.txt", "a.svg", "a.png"}) {
        const RunResult plain = Make({"--seed", "9", "--size", "12x8", "-o", name});
        ASSERT_EQ(plain.status, 0);
        // Read before the second run, which writes to the same name and replaces the file.
        const QByteArray before = Bytes(name);
        const RunResult rect =
            Make({"--seed", "9", "--size", "12x8", "--shape", "rect", "-o", name});
        ASSERT_EQ(rect.status, 0);
        EXPECT_EQ(Bytes(name), before) << name;
    }
}

}  // namespace
}  // namespace qw::test
