#include "progress/RegeneratingItemStatus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

using Tolvik::Items::RegeneratingItemStatus;

constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();

TEST(RegeneratingItemStatus, RegenerationTimeIsTheDepletionPlusTheInterval) {
    EXPECT_EQ(RegeneratingItemStatus(0, 638'000'000'000'000'000).GetRegenerationTime(3600),
              638'000'036'000'000'000);
    EXPECT_THROW(RegeneratingItemStatus(0, 0).GetRegenerationTime(3600), std::logic_error);
}

// The depletion moment comes from the save file: beyond the range of ticks the refill lies at
// the end of time, never wrapped round into the past.
TEST(RegeneratingItemStatus, RegenerationTimeSaturatesAtTheEndsOfTheRange) {
    const struct {
        std::int64_t depletionTime;
        std::int64_t intervalSeconds;
        std::int64_t expected;
    } cases[] = {
        {MAX, 3600, MAX}, {MAX - 1, 1, MAX}, {MIN, 3600, MIN + 36'000'000'000},
        {1, MAX, MAX},    {-1, MIN, MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RegeneratingItemStatus(0, c.depletionTime).GetRegenerationTime(c.intervalSeconds),
                  c.expected)
            << c.depletionTime << " + " << c.intervalSeconds << " s";
    }
}

}  // namespace
