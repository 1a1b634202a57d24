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

}  // namespace qw::cli
