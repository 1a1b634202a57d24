// The build on its working grid against the same build walker by walker on the design's grid:
// the same draws must give the same maze, the same effects and the same generator afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/maze_build.h"
#include "engine/maze_solve.h"
#include "engine/seeded_clock.h"
#include "tests/support/effects_recorder.h"
#include "tests/support/maze_checks.h"
#include "tests/support/maze_fixtures.h"

namespace qw {
namespace {

using test::EffectsRecorder;
using test::FixedClock;

// Everything a build leaves that can be seen: each flag of each cell, the entrance and exit
// rows, the status counter and every effect in order.
struct BuildOutcome {
    std::vector<i16> flags;
    int entranceRow = 0;
    int exitRow = 0;
    int statusCounter = 0;
    std::vector<std::string> effects;
    bool operator==(const BuildOutcome&) const = default;
};

BuildOutcome Outcome(const ProgramState& s, const EffectsRecorder& fx) {
    BuildOutcome out{{}, s.entranceRow, s.exitRow, s.statusCounter, fx.calls};
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c)
            for (int k = 1; k <= kFlagCount; ++k) out.flags.push_back(s.grid.Get(k, r, c));
    return out;
}

// The clocks of the comparison: one that stands still, one that steps, one that mixes a seed.
enum class ClockKind { StandingStill, Stepping, Seeded };

// The seeded clock's readings with set seconds of the day: the time to build that the two
// builds show must not depend on when a second of real time ends between them.
class SeededClockAtSetTime final : public Clock {
  public:
    explicit SeededClockAtSetTime(std::uint64_t seed) : readings_(seed) {}
    std::uint64_t Reading() override { return readings_.Reading(); }
    std::int32_t SecondsOfDay() override { return kSecondOfDay; }

  private:
    static constexpr std::int32_t kSecondOfDay = 100;
    SeededClock readings_;
};

struct BuildRun {
    ProgramState s;
    EffectsRecorder fx;
    FixedClock fixed;
    SeededClockAtSetTime seeded{77};
    RandomGenerator rng;
    ClockKind kind;

    BuildRun(int rows, int columns, ClockKind k, std::uint64_t seed)
        : s(test::InitializedMaze(rows, columns)), rng(seed), kind(k) {
        fixed.step = kind == ClockKind::Stepping ? 5 : 0;
        fixed.seconds = {100, 104};
    }

    BuildOutcome Build(Carving carving) {
        fx.Clear();
        fx.SetStatus(kStatusBuilding);
        fx.Clear();
        if (kind == ClockKind::Seeded) {
            MazeBuilder builder(s, fx, seeded, rng, carving);
            RunBuild(s, fx, builder);
        } else {
            MazeBuilder builder(s, fx, fixed, rng, carving);
            RunBuild(s, fx, builder);
        }
        return Outcome(s, fx);
    }
    std::uint64_t NextReading() {
        return kind == ClockKind::Seeded ? seeded.Reading() : fixed.Reading();
    }
};

struct CompareCase {
    int rows, columns;
};

class WorkingGridBuild : public ::testing::TestWithParam<CompareCase> {};

TEST_P(WorkingGridBuild, MakesTheMazeOfTheStepByStepBuild) {
    const auto [rows, columns] = GetParam();
    constexpr int kRebuilds = 3;
    for (ClockKind kind : {ClockKind::StandingStill, ClockKind::Stepping, ClockKind::Seeded}) {
        for (std::uint64_t seed : {1u, 2u}) {
            BuildRun work(rows, columns, kind, seed);
            BuildRun steps(rows, columns, kind, seed);
            bool toggled = false;
            for (int round = 0; round < kRebuilds; ++round) {
                const std::string where = std::to_string(rows) + " x " + std::to_string(columns) +
                                          ", clock " + std::to_string(static_cast<int>(kind)) +
                                          ", seed " + std::to_string(seed) + ", build " +
                                          std::to_string(round + 1);
                const BuildOutcome expected = steps.Build(Carving::StepByStep);
                const BuildOutcome got = work.Build(Carving::WorkingGrid);
                ASSERT_EQ(test::PerfectMazeFault(work.s), "") << where;
                ASSERT_EQ(got.flags, expected.flags) << where;
                ASSERT_EQ(got.entranceRow, expected.entranceRow) << where;
                ASSERT_EQ(got.exitRow, expected.exitRow) << where;
                ASSERT_EQ(got.statusCounter, expected.statusCounter) << where;
                ASSERT_EQ(got.effects, expected.effects) << where;
                ASSERT_TRUE(work.rng == steps.rng) << where << ": the generators part";
                ASSERT_EQ(work.NextReading(), steps.NextReading()) << where;
                toggled = toggled ||
                          std::find(got.effects.begin(), got.effects.end(),
                                    std::string("status: ") + kStatusThinking) != got.effects.end();
                // An earlier search leaves its marks for the next build to clear.
                NullEffects quiet;
                SolveMaze(work.s, quiet);
                SolveMaze(steps.s, quiet);
            }
            if (rows * columns >= 120 * 120) {
                EXPECT_TRUE(toggled) << "a large build toggles its status text";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WorkingGridBuild,
                         ::testing::Values(CompareCase{6, 6}, CompareCase{6, 7}, CompareCase{7, 9},
                                           CompareCase{13, 11}, CompareCase{180, 6},
                                           CompareCase{6, 180}, CompareCase{61, 97},
                                           CompareCase{180, 180}),
                         [](const auto& info) {
                             return std::to_string(info.param.rows) + "x" +
                                    std::to_string(info.param.columns);
                         });

}  // namespace
}  // namespace qw
