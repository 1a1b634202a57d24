// The exit-time file: six lines the program rewrites at exit, and only when the file already
// exists. Line 1 is a fixed header, line 2 the opaque settings text, lines 3 to 6 the main
// window's height, width, left and top in twips. Nothing reads the geometry back.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

namespace qw {

struct WindowPlace;

// Its name in the working directory.
inline constexpr char kExitTimeFileName[] = "qw35.ini";
// Line 1 as written; on reading, line 1 is taken as any text and discarded.
inline constexpr char kExitTimeFileHeader[] = "Gridlarken 2_2 ini file";
// Six items need far less; a larger file is not the program's and is left untouched.
inline constexpr std::size_t kExitTimeFileLimit = 1024 * 1024;

// Reads six items from the file at `path` (the second one into `settingsText`, the others are
// discarded), then rewrites the file from the header, `settingsText` and the window's height,
// width, left and top. Reports nothing: when the file is missing or unreadable, is not a
// regular file, is larger than kExitTimeFileLimit, holds fewer than six items or cannot be
// replaced, the remaining steps are skipped and the file on disk stays as it was. The file is never
// created.
//
// The discarded items are read as text, so any six items will do. The settings text is read
// straight into its place, so it takes the file's second item even when a later read fails.
void RewriteExitTimeFile(const QString& path, std::string& settingsText, const WindowPlace& place);

}  // namespace qw
