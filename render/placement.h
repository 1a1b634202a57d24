// Where the maze lies on the canvas and on the printed page, in twips.
#pragma once

namespace qw {

// Top-left corner of cell (1, 1) on the canvas; cells measure cellWidth x cellHeight there.
inline constexpr int kCanvasOriginX = 200;
inline constexpr int kCanvasOriginY = 200;

// Top-left corner of cell (1, 1) on the page; cells are twice the screen size there.
inline constexpr int kPageOriginX = 600;
inline constexpr int kPageOriginY = 2000;
inline constexpr int kPageScale = 2;

}  // namespace qw
