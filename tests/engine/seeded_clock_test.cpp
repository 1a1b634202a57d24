#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/effects.h"
#include "engine/maze_build.h"
#include "engine/seeded_clock.h"
#include "tests/support/maze_checks.h"
#include "tests/support/maze_fixtures.h"

namespace qw {
namespace {

TEST(SeededClock, SameSeedGivesTheSameReadingsInTheSameOrder) {
    SeededClock a(99), b(99), other(100);
    std::set<std::uint64_t> distinct;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t r = a.Reading();
        EXPECT_EQ(r, b.Reading());
        differs |= r != other.Reading();
        distinct.insert(r);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(distinct.size(), 1000u) << "readings repeat";
}

// The flags of every wall and the two openings: what a maze looks like.
std::vector<i16> Fingerprint(const ProgramState& s) {
    std::vector<i16> flags;
    for (int r = 1; r <= s.gridRows; ++r)
        for (int c = 1; c <= s.gridColumns; ++c)
            for (int k = TopWall; k <= LeftWall; ++k) flags.push_back(s.grid.Get(k, r, c));
    flags.push_back(s.entranceRow);
    flags.push_back(s.exitRow);
    return flags;
}

ProgramState SeededMaze(int rows, int columns, std::uint64_t seed) {
    ProgramState s = test::InitializedMaze(rows, columns);
    NullEffects fx;
    SeededClock clock(seed);
    RandomGenerator rng;
    BuildMaze(s, fx, clock, rng);
    return s;
}

TEST(SeededClock, SeedMakesThePerfectMazeAgainAndOtherSeedsOthers) {
    std::set<std::vector<i16>> mazes;
    for (std::uint64_t seed : {0ull, 1ull, 2ull, 18446744073709551615ull}) {
        const ProgramState s = SeededMaze(15, 20, seed);
        EXPECT_EQ(test::PerfectMazeFault(s), "") << seed;
        EXPECT_EQ(Fingerprint(s), Fingerprint(SeededMaze(15, 20, seed))) << seed;
        mazes.insert(Fingerprint(s));
    }
    EXPECT_EQ(mazes.size(), 4u);
}

// FNV-1a over the fingerprint.
std::uint64_t Hash(const std::vector<i16>& flags) {
    std::uint64_t h = 0xCBF2'9CE4'8422'2325ULL;
    for (i16 f : flags) {
        h ^= static_cast<std::uint64_t>(static_cast<std::uint16_t>(f));
        h *= 0x0000'0100'0000'01B3ULL;
    }
    return h;
}

TEST(SeededClock, MazesOfASeedStayTheSameFromVersionToVersion) {
    // A seed printed on last year's worksheet must still make that worksheet's maze: these
    // fingerprints change only if the clock, the generator or the walkers' rule changes.
    EXPECT_EQ(Hash(Fingerprint(SeededMaze(6, 6, 1))), 2908664920099261023u);
    EXPECT_EQ(Hash(Fingerprint(SeededMaze(12, 16, 2026))), 579459150598877253u);
    EXPECT_EQ(Hash(Fingerprint(SeededMaze(180, 180, 42))), 2950965105377514091u);
}

}  // namespace
}  // namespace qw
