/*
 * Holds the two tables behind --kind and --shape and the lookups over them, by name for the
 * command line and by value for the rest of the program. CarverOf leads from a kind to the maze
 * core's carver, and KindMakesShape builds on it to tell which kinds can carve which shape. The
 * tables are constants made at compile time, so references and names taken from them stay valid
 * throughout the run.
 */
#include "cli/maze_kinds.h"

#include <QCoreApplication>
#include <cassert>

#include "engine/initialize.h"

namespace qw::cli {

// The order here is the order in help, messages and --list-kinds. The descriptions are only marked
// for translation and are translated when shown, so the context "Messages" must match the one used
// for that lookup.
const std::array<KindEntry, 8>& MazeKinds() {
    static constexpr std::array<KindEntry, 8> kKinds{{
        {MazeKind::Walkers, "walkers",
         QT_TRANSLATE_NOOP("Messages",
                           "the window's own: two walkers carve from the middle, taking turns")},
        {MazeKind::Backtracker, "backtracker",
         QT_TRANSLATE_NOOP("Messages", "long winding corridors, few dead ends")},
        {MazeKind::Prim, "prim",
         QT_TRANSLATE_NOOP("Messages", "many short dead ends branching everywhere")},
        {MazeKind::Kruskal, "kruskal",
         QT_TRANSLATE_NOOP("Messages", "short twisty passages grown from everywhere at once")},
        {MazeKind::Wilson, "wilson",
         QT_TRANSLATE_NOOP("Messages", "every perfect maze equally likely")},
        {MazeKind::HuntAndKill, "hunt-and-kill",
         QT_TRANSLATE_NOOP("Messages", "long corridors like the backtracker's")},
        {MazeKind::Eller, "eller",
         QT_TRANSLATE_NOOP("Messages", "row by row; a steady mix of corridors and dead ends")},
        {MazeKind::Sidewinder, "sidewinder",
         QT_TRANSLATE_NOOP("Messages", "easy: one open row along the top")},
    }};
    return kKinds;
}

const char* KindName(MazeKind kind) {
    for (const KindEntry& e : MazeKinds())
        if (e.kind == kind) return e.name;
    return "";
}

std::optional<MazeKind> KindNamed(const QString& name) {
    for (const KindEntry& e : MazeKinds())
        if (name == QLatin1String(e.name)) return e.kind;
    return std::nullopt;
}

// The kind must not be Walkers, which has no carver in the core. The switch has no default, so a
// compiler can warn when a new kind is left out.
maze::Carver CarverOf(MazeKind kind) {
    switch (kind) {
        case MazeKind::Backtracker:
            return maze::Carver::Backtracker;
        case MazeKind::Prim:
            return maze::Carver::Prim;
        case MazeKind::Kruskal:
            return maze::Carver::Kruskal;
        case MazeKind::Wilson:
            return maze::Carver::Wilson;
        case MazeKind::HuntAndKill:
            return maze::Carver::HuntAndKill;
        case MazeKind::Eller:
            return maze::Carver::Eller;
        case MazeKind::Sidewinder:
            return maze::Carver::Sidewinder;
        case MazeKind::Walkers:
            break;
    }
    // Where assertions are compiled out, the walkers would quietly get the backtracker, so callers
    // test for them first.
    assert(false && "the walkers are the engine's");
    return maze::Carver::Backtracker;
}

// After the name and the rings flag come the limits across, the limits down, the default size and
// the default kind. A default kind must be one that KindMakesShape accepts for its shape, since
// the parser does not check it.
const std::array<ShapeEntry, 4>& MazeShapes() {
    static constexpr std::array<ShapeEntry, 4> kShapes{{
        {MazeShapeKind::Rect, "rect", false, kSmallestMazeSide, kLargestMazeSide, kSmallestMazeSide,
         kLargestMazeSide, 30, 30, kDefaultKind},
        {MazeShapeKind::Hex, "hex", false, 3, 100, 3, 100, 20, 16, MazeKind::Backtracker},
        {MazeShapeKind::Triangle, "triangle", false, 4, 200, 2, 100, 30, 15, MazeKind::Backtracker},
        {MazeShapeKind::Circle, "circle", true, 2, 40, 2, 40, 10, 10, MazeKind::Backtracker},
    }};
    return kShapes;
}

const ShapeEntry& ShapeOf(MazeShapeKind shape) {
    for (const ShapeEntry& e : MazeShapes())
        if (e.shape == shape) return e;
    // A shape without an entry falls back to the first one, the rectangle, so the caller gets a
    // valid reference in any case.
    return MazeShapes().front();
}

std::optional<MazeShapeKind> ShapeNamed(const QString& name) {
    for (const ShapeEntry& e : MazeShapes())
        if (name == QLatin1String(e.name)) return e.shape;
    return std::nullopt;
}

bool KindMakesShape(MazeKind kind, MazeShapeKind shape) {
    if (shape == MazeShapeKind::Rect) return true;
    // The test for the walkers must come first: it keeps them from reaching CarverOf, which
    // asserts on them.
    return kind != MazeKind::Walkers && !maze::NeedsRows(CarverOf(kind));
}

}  // namespace qw::cli
