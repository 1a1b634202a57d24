// The kinds of maze quirkwall-make carves: the design's two walkers, which the engine builds,
// and the carvers of the maze core.
#pragma once

#include <QString>
#include <array>
#include <optional>

#include "maze/carving.h"

namespace qw::cli {

enum class MazeKind { Walkers, Backtracker, Prim, Kruskal, Wilson, HuntAndKill, Eller, Sidewinder };

inline constexpr MazeKind kDefaultKind = MazeKind::Walkers;

struct KindEntry {
    MazeKind kind;
    const char* name;
    // One line on the kind's character, for --list-kinds.
    const char* character;
};

const std::array<KindEntry, 8>& MazeKinds();
const char* KindName(MazeKind kind);
std::optional<MazeKind> KindNamed(const QString& name);
// The core's carver of a kind other than the walkers.
maze::Carver CarverOf(MazeKind kind);

// The shapes of maze: the rectangle of the design, and fields of hexagons and triangles and a
// round maze of rings, which only the kinds that carve any graph can make.
enum class MazeShapeKind { Rect, Hex, Triangle, Circle };
inline constexpr MazeShapeKind kDefaultShape = MazeShapeKind::Rect;

struct ShapeEntry {
    MazeShapeKind shape;
    const char* name;
    // --size: across x down, or (for the circle, `rings`) one number of rings.
    bool rings;
    int smallestAcross, largestAcross, smallestDown, largestDown;
    int defaultAcross, defaultDown;
    // The kind made when none is given.
    MazeKind defaultKind;
};

const std::array<ShapeEntry, 4>& MazeShapes();
const ShapeEntry& ShapeOf(MazeShapeKind shape);
std::optional<MazeShapeKind> ShapeNamed(const QString& name);
// True when `kind` can carve mazes of `shape`: every kind the rectangle, the kinds that carve
// any graph every shape.
bool KindMakesShape(MazeKind kind, MazeShapeKind shape);

}  // namespace qw::cli
