// quirkwall-make's whole run as a benchmark iteration: every maze made, every page drawn, the
// files written; its messages go to a file nobody reads.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>

#include "cli/make_command.h"
#include "cli/make_options.h"

namespace qw::bench {

// Runs quirkwall-make with `o` once an iteration.
inline void RunMakeEachIteration(benchmark::State& state, const cli::MakeOptions& o) {
    std::FILE* sink = std::tmpfile();
    const cli::CommandStreams streams{sink, sink, false};
    for (auto _ : state)
        if (cli::RunMake(o, streams) != cli::kExitSuccess)
            state.SkipWithError("the mazes were not written");
    std::fclose(sink);
}

}  // namespace qw::bench
