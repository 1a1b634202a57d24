// How far the help viewer lets a page's markup go before it shows a message in its place. Qt's
// rich text lays out nested tables in time that doubles with every level, and lists in time
// that grows with the square of their items or of their depth: a page past these limits would
// keep the viewer from ever showing its window.
#pragma once

#include <QString>
#include <optional>

namespace qw {

// Elements open inside each other, all kinds together.
inline constexpr int kDeepestHelpNesting = 64;
// Tables inside tables.
inline constexpr int kDeepestHelpTables = 8;
// Items of one list.
inline constexpr int kLongestHelpList = 1000;
// Pictures on one page; each one refused or missing is laid out as a note of its own.
inline constexpr int kMostHelpPictures = 200;

// Why the page `html` is not shown, or nullopt when it keeps within the limits above. Elements
// are counted as Qt's parser nests them, closed by their end tags and, for paragraphs, list
// items and table cells, by the next of their kind; comments are skipped.
std::optional<QString> MarkupBeyondLimits(const QString& html);

}  // namespace qw
