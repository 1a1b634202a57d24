// quirkwall-make as a whole: the command line in, mazes out, and the exit status.
#pragma once

#include <QStringList>
#include <cstdio>
#include <optional>

#include "cli/make_options.h"

namespace qw::cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct CommandStreams {
    std::FILE* out = stdout;
    std::FILE* err = stderr;
    // The progress bar is drawn only on a terminal.
    bool errIsTerminal = false;
    // Text on standard output shares the terminal with the bar, which then makes way for it.
    bool outIsTerminal = false;
};

// What the command line alone settles: help, version or a usage error, written to the streams,
// with the exit status; nullopt when there are mazes to make. Needs no application object.
std::optional<int> Answer(const ParsedCommandLine& parsed, const CommandStreams& streams);

// Makes the mazes and writes them. Needs a QGuiApplication. When memory runs out, ends with
// kExitFailure and says so; a file being written then stays as it was.
int RunMake(const MakeOptions& options, const CommandStreams& streams);

// The message when memory runs out.
QString OutOfMemoryMessage();

}  // namespace qw::cli
