// Every word quirkwall-make puts on a page or in a picture, in one place, so that the pages can
// be given in another language by changing this table alone.
#pragma once

namespace qw::cli::words {

inline constexpr char kMaze[] = "Maze";
inline constexpr char kAnswer[] = "answer";
inline constexpr char kSeed[] = "seed";
inline constexpr char kSeeds[] = "seeds";
inline constexpr char kName[] = "Name";
inline constexpr char kDate[] = "Date";
inline constexpr char kStart[] = "Start";
inline constexpr char kFinish[] = "Finish";

}  // namespace qw::cli::words
