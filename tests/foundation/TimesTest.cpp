// The tick helpers on a fake clock, the calendar, and the countdown text.
#include "foundation/Times.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/Services.h"
#include "support/FakeClock.h"

namespace {

using Tolvik::Data::Time::DateTime;
using Tolvik::Data::Time::Times;

TEST(Times, HmsTextDropsTheHoursAndMinutesItDoesNotNeed) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{0, "0"},          {7, "7"},          {59, "59"},
                 {60, "1:00"},      {125, "2:05"},     {3599, "59:59"},
                 {3600, "1:00:00"}, {3725, "1:02:05"}, {90000, "25:00:00"}};
    // Minutes are padded to two digits only once hours stand before them, as in 125 s as 2:05 but
    // 3725 s as 1:02:05. Hours do not roll over into days: 90000 s is 25:00:00.
    for (const auto& c : cases) {
        EXPECT_EQ(Times::ToHmsText(c.seconds), c.text) << c.seconds;
    }
}

TEST(Times, RemainingAndPassedTimeOnTheClock) {
    // A tick is 100 nanoseconds, so ten million make a second and the clock starts at 100 s.
    auto clock = std::make_shared<Burrow::Testing::FakeClock>(1'000'000'000);
    Engine::Services s = Engine::Services::Current();
    s.clock = clock;
    Engine::ScopedServices scoped(s);
    const std::int64_t later = 1'000'000'000 + 25'000'000;  // 2.5 s ahead
    EXPECT_FALSE(Times::HavePassed(later));
    EXPECT_EQ(Times::RemainingTicksTo(later), 25'000'000);
    // Whole seconds only: the half second of the 2.5 is cut off, not rounded.
    EXPECT_EQ(Times::RemainingSecondsTo(later), 2);
    EXPECT_EQ(Times::SecondsSince(later), -2);  // -2.5 truncated toward zero
    EXPECT_EQ(Times::MillisecondsSince(later), -2500);
    // The clock is now 3.7 - 2.5 = 1.2 s past the moment. The remaining time stops at zero, while
    // the time since goes from negative to positive.
    clock->AdvanceSeconds(3.7);
    EXPECT_TRUE(Times::HavePassed(later));
    EXPECT_EQ(Times::RemainingTicksTo(later), 0);
    EXPECT_EQ(Times::SecondsSince(later), 1);
    EXPECT_EQ(Times::MillisecondsSince(later), 1200);
    // Moments at the ends of the range do not overflow the difference.
    EXPECT_EQ(Times::RemainingTicksTo(INT64_MIN), 0);
    EXPECT_GT(Times::RemainingTicksTo(INT64_MAX), 0);
}

TEST(Times, TicksToTheCalendar) {
    // 86,400 seconds of ten million ticks each.
    constexpr std::int64_t DAY = 864'000'000'000;
    EXPECT_EQ(Times::ToDateTime(0), (DateTime{1, 1, 1, 0, 0, 0, 0}));
    // Days count from zero, and January and February of year 1 have 31 + 28 = 59, so day 59 is the
    // first of March.
    EXPECT_EQ(Times::ToDateTime(59 * DAY), (DateTime{1, 3, 1, 0, 0, 0, 0}));
    // 1970-01-01 is day 719162; 2000-02-29 13:45:30.5 a leap day.
    EXPECT_EQ(Times::ToDateTime(719'162 * DAY), (DateTime{1970, 1, 1, 0, 0, 0, 0}));
    // The time of day is 49,530 s, or 495,300,000,000 ticks, too many for 32 bits; the LL suffix
    // makes the product 64 bits wide. The last field holds the ticks within the second.
    EXPECT_EQ(
        Times::ToDateTime(730'178 * DAY + (13 * 3600 + 45 * 60 + 30) * 10'000'000LL + 5'000'000),
        (DateTime{2000, 2, 29, 13, 45, 30, 5'000'000}));
    EXPECT_EQ(Times::ToDateTime(730'179 * DAY), (DateTime{2000, 3, 1, 0, 0, 0, 0}));
    EXPECT_THROW(Times::ToDateTime(-1), std::out_of_range);
}

}  // namespace
