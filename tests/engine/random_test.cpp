/*
 * Tests of the random generator and the system clock. The generator is seeded once and then given
 * readings through Reseed between draws, so the tests check that draws stay evenly spread, differ
 * under a repeated reading, and replay exactly from the same seed and readings.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/random.h"

namespace qw {
namespace {

TEST(RandomGenerator, DrawsAreUniformInUnitInterval) {
    RandomGenerator rng(12345);
    std::array<int, 4> quarter{};
    double lowest = 1, highest = 0;
    constexpr int kDraws = 200000;
    for (int i = 0; i < kDraws; ++i) {
        // Successive readings often repeat: i = 0, 3 and 6 all give 0.
        if (i % 3 == 0) rng.Reseed(static_cast<std::uint64_t>(i / 7));
        const double r = rng.Draw();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        ++quarter[static_cast<std::size_t>(r * 4)];
    }
    // Each quarter should hold 50000 draws, give or take 2000.
    for (int q : quarter) EXPECT_NEAR(q, kDraws / 4, kDraws / 100);
    EXPECT_LT(lowest, 0.001);
    EXPECT_GT(highest, 0.999);
}

TEST(RandomGenerator, ReseedWithTheSameReadingKeepsDrawsApart) {
    // Within one clock reading every direction draw is preceded by the same reseed; the draws
    // must still differ, or the builder would repeat one direction until the clock moves.
    RandomGenerator rng(7);
    std::array<int, 4> directions{};
    for (int i = 0; i < 4000; ++i) {
        rng.Reseed(42);
        ++directions[static_cast<std::size_t>(4 * rng.Draw())];
    }
    // An even spread is 1000 each, so 800 leaves room for chance.
    for (int n : directions) EXPECT_GT(n, 800);
}

TEST(RandomGenerator, ReseedKeepsTheRestOfTheState) {
    RandomGenerator a(1), b(2);
    a.Reseed(99);
    b.Reseed(99);
    EXPECT_NE(a.Draw(), b.Draw());
}

TEST(RandomGenerator, SameSeedAndReadingsReplay) {
    RandomGenerator a(5), b(5);
    for (int i = 0; i < 100; ++i) {
        a.Reseed(static_cast<std::uint64_t>(i));
        b.Reseed(static_cast<std::uint64_t>(i));
        ASSERT_EQ(a.Draw(), b.Draw());
    }
}

TEST(SystemClock, ReadingMovesAndSecondsOfDayInRange) {
    SystemClock clock;
    const auto first = clock.Reading();
    std::uint64_t later = first;
    // Two readings in a row may be equal, so up to 1000 are tried.
    for (int i = 0; i < 1000 && later == first; ++i) later = clock.Reading();
    EXPECT_NE(later, first);
    const auto seconds = clock.SecondsOfDay();
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 86400);
}

}  // namespace
}  // namespace qw
