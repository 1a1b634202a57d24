/*
 * Fills the generator's four state words from one seed and reads local time as seconds of the day.
 */
#include "engine/random.h"

#include <ctime>

namespace qw {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E37'79B9'7F4A'7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBULL;
    return z ^ (z >> 31);
}

}  // namespace

std::int32_t SystemClock::SecondsOfDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    // SplitMix advances seed in place, so the words differ and cannot all be zero.
    for (auto& word : s_) word = SplitMix(seed);
}

}  // namespace qw
