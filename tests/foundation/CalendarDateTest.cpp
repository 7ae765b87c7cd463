// Calendar days: the exact YYYY-MM-DD form, leap years, weekdays, the UTC day of a clock's
// moment and the ends of the calendar.
#include "foundation/CalendarDate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/SystemClock.h"

namespace {

using Tolvik::Dates::CalendarDate;

// A refused text gives an empty optional, not an exception, and an accepted one must print back
// unchanged through Iso, which holds the reader and the printer to the same form.
TEST(CalendarDate, ParsesOnlyDaysThatExistInTheExactForm) {
    struct Case {
        const char* text;
        bool valid;
    };
    // 2000 divides by 400 and is a leap year, while 1900 divides only by 100 and has no 29
    // February. "+026-01-01" has the right length, and a number reader that takes signs would
    // accept its year, so neither check is enough alone.
    for (const Case c : {Case{"2026-03-02", true},   Case{"2024-02-29", true},
                         Case{"2000-02-29", true},   Case{"0001-01-01", true},
                         Case{"9999-12-31", true},   Case{"2023-02-29", false},
                         Case{"1900-02-29", false},  Case{"2026-04-31", false},
                         Case{"2026-13-01", false},  Case{"2026-00-10", false},
                         Case{"2026-01-00", false},  Case{"0000-01-01", false},
                         Case{"2026-1-01", false},   Case{"26-01-01", false},
                         Case{" 2026-01-01", false}, Case{"2026-01-01 ", false},
                         Case{"+026-01-01", false},  Case{"2026/01/01", false},
                         Case{"2026-01-0x", false},  Case{"", false}}) {
        SCOPED_TRACE(c.text);
        const auto date = CalendarDate::Parse(c.text);
        // A mismatch has to end the test here, as the optional is dereferenced below.
        ASSERT_EQ(date.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(date->Iso(), c.text);
        }
    }
}

TEST(CalendarDate, RefusesToConstructADayThatDoesNotExist) {
    // The constructor throws where Parse returns empty. 2025 is not a leap year, and 10000 would
    // need a fifth year digit.
    EXPECT_THROW(CalendarDate(2025, 2, 29), std::invalid_argument);
    EXPECT_THROW(CalendarDate(10000, 1, 1), std::invalid_argument);
    EXPECT_NO_THROW(CalendarDate(2024, 2, 29));
}

TEST(CalendarDate, WeekdaysOfKnownDays) {
    struct Case {
        const char* date;
        int weekday;
    };
    // Weekdays run from Monday as 1 to Sunday as 7, so 0 is never a result. Days before 1970 must
    // land in the same range: 1969-12-31 is a Wednesday, 3, followed by Thursday, 4.
    for (const Case c : {Case{"1970-01-01", 4}, Case{"2000-01-01", 6}, Case{"2026-03-02", 1},
                         Case{"2026-03-08", 7}, Case{"2024-02-29", 4}, Case{"1969-12-31", 3},
                         Case{"0001-01-01", 1}, Case{"9999-12-31", 5}}) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(CalendarDate::Parse(c.date)->IsoWeekday(), c.weekday);
    }
}

TEST(CalendarDate, StepsOverMonthsLeapDaysAndYears) {
    struct Case {
        const char* from;
        int days;
        const char* to;
    };
    // The 365 days from 2026-03-02 hold no 29 February, so they end on the same day of the next
    // year.
    for (const Case c :
         {Case{"2024-02-28", 1, "2024-02-29"}, Case{"2024-02-28", 2, "2024-03-01"},
          Case{"2025-02-28", 1, "2025-03-01"}, Case{"2025-12-31", 1, "2026-01-01"},
          Case{"2026-01-01", -1, "2025-12-31"}, Case{"2000-03-01", -1, "2000-02-29"},
          Case{"2100-03-01", -1, "2100-02-28"}, Case{"1970-01-01", 0, "1970-01-01"},
          Case{"2026-03-02", 365, "2027-03-02"}, Case{"2027-03-02", -365, "2026-03-02"}}) {
        SCOPED_TRACE(std::string(c.from) + " + " + std::to_string(c.days));
        EXPECT_EQ(CalendarDate::Parse(c.from)->AddDays(c.days).Iso(), c.to);
    }
}

// Day by day across four centuries: every day comes once, in order, its number goes up by one
// and its weekday by one, and it prints and parses back as itself.
TEST(CalendarDate, EveryDayOfFourCenturiesFollowsTheOneBefore) {
    CalendarDate day(1899, 12, 31);
    // 146097 is 400 * 365 + 97 leap days, one full Gregorian cycle, so the walk has to end on
    // 2299-12-31.
    for (int i = 0; i < 146097; ++i) {
        const CalendarDate next = day.AddDays(1);
        ASSERT_LT(day, next);
        ASSERT_EQ(next.DaysSinceEpoch(), day.DaysSinceEpoch() + 1);
        // The remainder turns Sunday into Monday: 7 % 7 + 1 is 1, while 3 % 7 + 1 is 4.
        ASSERT_EQ(next.IsoWeekday(), day.IsoWeekday() % 7 + 1);
        // An empty optional equals no date, so a failed parse fails here as well.
        ASSERT_EQ(CalendarDate::Parse(next.Iso()), next) << next.Iso();
        ASSERT_EQ(CalendarDate::FromDaysSinceEpoch(next.DaysSinceEpoch()), next);
        ASSERT_TRUE(next.Day() == day.Day() + 1 || next.Day() == 1) << next.Iso();
        day = next;
    }
    EXPECT_EQ(day.Iso(), "2299-12-31");
}

TEST(CalendarDate, TheUtcDayOfAClocksMoment) {
    constexpr std::int64_t DAY = CalendarDate::TICKS_PER_DAY;
    EXPECT_EQ(CalendarDate::OfTicks(0).Iso(), "0001-01-01");
    EXPECT_EQ(CalendarDate::OfTicks(Engine::UNIX_EPOCH_TICKS).Iso(), "1970-01-01");
    // One tick decides the day: the tick before midnight still belongs to the day that is ending.
    EXPECT_EQ(CalendarDate::OfTicks(Engine::UNIX_EPOCH_TICKS - 1).Iso(), "1969-12-31");
    EXPECT_EQ(CalendarDate::OfTicks(Engine::UNIX_EPOCH_TICKS + DAY - 1).Iso(), "1970-01-01");
    EXPECT_EQ(CalendarDate::OfTicks(Engine::UNIX_EPOCH_TICKS + DAY).Iso(), "1970-01-02");
    // 2026-03-02 00:00:00 UTC is 1772409600 seconds after the epoch.
    const std::int64_t march = Engine::UNIX_EPOCH_TICKS + 1772409600LL * 10'000'000;
    EXPECT_EQ(CalendarDate::OfTicks(march).Iso(), "2026-03-02");
    EXPECT_EQ(CalendarDate::OfTicks(march - 1).Iso(), "2026-03-01");
    // Integer division in C++ rounds towards zero, so -1 divided by a day's ticks would pass for
    // day 0 if it were not refused.
    EXPECT_THROW(CalendarDate::OfTicks(-1), std::invalid_argument);
}

TEST(CalendarDate, TheEndsOfTheCalendar) {
    EXPECT_THROW(CalendarDate(1, 1, 1).AddDays(-1), std::invalid_argument);
    EXPECT_THROW(CalendarDate(9999, 12, 31).AddDays(1), std::invalid_argument);
    // A default date is the first day of the calendar, not an invalid or empty value.
    EXPECT_EQ(CalendarDate{}, CalendarDate(1, 1, 1));
}

}  // namespace
