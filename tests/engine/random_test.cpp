/*
 * Checks the random generator and the system clock that mazes are built from. The generator tests
 * draw in loops, with and without reseeding, and look at range, spread and replay. Another
 * compares the integer route from raw bits to a direction with the same calculation in doubles.
 * The clock test needs real time to pass between readings.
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
        // Neighbouring reseeds often repeat a value: i = 0, 3 and 6 all give 0, then 9 and 12 give
        // 1.
        if (i % 3 == 0) rng.Reseed(static_cast<std::uint64_t>(i / 7));
        const double r = rng.Draw();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
        // The assertions above keep the index in 0 to 3; multiplying by 4 is exact, so r below 1
        // cannot round up to 4.
        ++quarter[static_cast<std::size_t>(r * 4)];
    }
    // Each quarter expects 50000 draws, give or take 2000.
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
    // An even spread gives 1000 each; a repeated draw would put all 4000 in one slot.
    for (int n : directions) EXPECT_GT(n, 800);
}

TEST(RandomGenerator, ReseedKeepsTheRestOfTheState) {
    RandomGenerator a(1), b(2);
    a.Reseed(99);
    b.Reseed(99);
    // Both got the same reading, so only their constructor seeds can keep them apart.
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

TEST(RandomGenerator, DirectionFromBitsIsTheFloorOfTheDrawnDirection) {
    // floor(4 * Draw() + 1) in doubles, against the top two bits; the edges of each quarter and
    // the largest draws, where 4r + 1 rounds, are where they could part.
    const auto inDoubles = [](std::uint64_t bits) {
        // The cast truncates, which equals floor because the value is at least 1.
        return static_cast<int>(4 * RandomGenerator::DrawFromBits(bits) + 1);
    };
    constexpr std::uint64_t kQuarter = std::uint64_t{1} << 62;
    constexpr std::uint64_t kLowBits = (std::uint64_t{1} << 11) - 1;
    const std::uint64_t edges[] = {0,
                                   kLowBits,
                                   kQuarter - 1,
                                   kQuarter,
                                   2 * kQuarter - 1,
                                   2 * kQuarter,
                                   3 * kQuarter - 1,
                                   3 * kQuarter,
                                   ~std::uint64_t{0} - 2 * (kLowBits + 1),
                                   ~std::uint64_t{0} - (kLowBits + 1),
                                   ~std::uint64_t{0} - kLowBits,
                                   ~std::uint64_t{0}};
    for (std::uint64_t bits : edges)
        EXPECT_EQ(DirectionFromBits(bits), inDoubles(bits)) << std::hex << bits;
    // For r = 1 - 2^-53, 4r + 1 lies halfway between two doubles and rounds to 5; one step of 2048
    // lower, 5 - 2^-50 is exact and truncates to 4.
    EXPECT_EQ(DirectionFromBits(~std::uint64_t{0}), 5) << "the largest draw rounds up to 5";
    EXPECT_EQ(DirectionFromBits(~std::uint64_t{0} - (kLowBits + 1)), 4);

    RandomGenerator rng(3);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = rng.Next();
        ASSERT_EQ(DirectionFromBits(bits), inDoubles(bits)) << std::hex << bits;
    }
}

TEST(SystemClock, ReadingMovesAndSecondsOfDayInRange) {
    SystemClock clock;
    const auto first = clock.Reading();
    std::uint64_t later = first;
    // Equal readings are allowed for a while, since the clock may be coarser than one pass.
    for (int i = 0; i < 1000 && later == first; ++i) later = clock.Reading();
    EXPECT_NE(later, first);
    const auto seconds = clock.SecondsOfDay();
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 86400);
}

}  // namespace
}  // namespace qw
