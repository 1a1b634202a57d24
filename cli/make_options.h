// The options of quirkwall-make and how its command line becomes them.
#pragma once

#include <QColor>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>

#include "cli/maze_kinds.h"
#include "engine/initialize.h"
#include "maze/difficulty.h"

namespace qw::cli {

inline constexpr char kProgramName[] = "quirkwall-make";
inline constexpr int kLargestCount = 10000;
inline constexpr int kDefaultSide = 30;
inline constexpr int kLargestJobs = 1024;

enum class Format { Pdf, Svg, Png, Bmp, Txt };

// The format's name on the command line and as a file name's ending.
const char* FormatName(Format format);
// True for the formats that hold one picture per file.
bool IsPicture(Format format);

// The output names that stand for standard output.
inline constexpr char kStandardOutputName[] = "-";
inline constexpr char kStandardOutputDevice[] = "/dev/stdout";
bool IsStandardOutput(const QString& outputName);
// The mark in an output name that becomes each maze's number.
inline constexpr char kMazeNumberMark[] = "%n";

struct MakeOptions {
    // Across and down; for the circle, both the number of rings.
    int columns = kDefaultSide;
    int rows = kDefaultSide;
    int count = 1;
    MazeKind kind = kDefaultKind;
    // Mazes of this level only, taken from successive seeds; any maze without it.
    std::optional<maze::Difficulty> difficulty;
    // The measures of each maze on standard output: none, a line each, or JSON.
    enum class Stats { None, Lines, Json };
    Stats stats = Stats::None;
    MazeShapeKind shape = kDefaultShape;
    // The seed of maze 1; maze k is made from seed + k - 1. Drawn when not given.
    std::optional<std::uint64_t> seed;
    bool answerKey = false;
    Format format = Format::Txt;
    // The output name as given, %n not yet replaced; empty for none. "-" is standard output.
    QString output;
    QPageSize::PageSizeId page = QPageSize::A4;
    // Printing takes the printer's own paper unless --page was given.
    bool pageGiven = false;
    QString title;
    // Mazes on each PDF or printed page, one of kMazesPerPage.
    int perPage = 1;
    // A line for the pupil's name and the date on each puzzle page.
    bool nameLine = false;
    // A line under the title; empty for none.
    QString instructions;
    // The route on answers: the design's bars, or a line in `answerColour`.
    bool answerLine = false;
    QColor answerColour;
    bool print = false;
    bool quiet = false;
    // How many mazes are made and drawn at once; 0 until parsed, then at least 1 (by default
    // the processors this process may run on).
    int jobs = 0;
    // The language of the pages and messages as --language gives it; empty for the user's
    // locale. It is put to use before the command line is parsed (UseLanguage).
    QString language;
};

// What the command line asks for: mazes, the help text, the version, or a usage error with its
// one-line message.
struct ShowHelp {
    QString text;
};
struct ShowVersion {
    QString text;
};
// The list of maze kinds, one a line.
struct ShowKinds {
    QString text;
};
struct UsageError {
    QString message;
};
using ParsedCommandLine = std::variant<MakeOptions, ShowHelp, ShowVersion, ShowKinds, UsageError>;

// `arguments` includes the program name first, as QCoreApplication::arguments() gives it.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// The format a file name ends in, if it is one of ours.
std::optional<Format> FormatOfName(const QString& fileName);

}  // namespace qw::cli
