// The Motif window manager hints, which X window managers read for the decorations and the
// functions they offer. The property holds flags, functions, decorations, input mode and status;
// with a kind's "all" bit clear, its bits list what the window manager may offer or draw.
#pragma once

#include <cstdint>

namespace qw::motif {

inline constexpr char kProperty[] = "_MOTIF_WM_HINTS";

// Which of the fields below the property sets.
inline constexpr std::uint32_t kHintsFunctions = 1u << 0;
inline constexpr std::uint32_t kHintsDecorations = 1u << 1;

inline constexpr std::uint32_t kFunctionAll = 1u << 0;
inline constexpr std::uint32_t kFunctionResize = 1u << 1;
inline constexpr std::uint32_t kFunctionMove = 1u << 2;
inline constexpr std::uint32_t kFunctionMinimize = 1u << 3;
inline constexpr std::uint32_t kFunctionMaximize = 1u << 4;
inline constexpr std::uint32_t kFunctionClose = 1u << 5;

inline constexpr std::uint32_t kDecorationAll = 1u << 0;
inline constexpr std::uint32_t kDecorationBorder = 1u << 1;
inline constexpr std::uint32_t kDecorationTitle = 1u << 3;
inline constexpr std::uint32_t kDecorationMenu = 1u << 4;
inline constexpr std::uint32_t kDecorationMinimize = 1u << 5;
inline constexpr std::uint32_t kDecorationMaximize = 1u << 6;

}  // namespace qw::motif
