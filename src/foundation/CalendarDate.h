// A day of the Gregorian calendar in UTC, for what happens once a day: parsing, printing,
// stepping, the weekday, and the day of a clock's moment.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tolvik::Dates {

class CalendarDate {
  public:
    static constexpr int MIN_YEAR = 1;
    static constexpr int MAX_YEAR = 9999;
    static constexpr std::int64_t TICKS_PER_DAY = 864'000'000'000LL;  // 100 ns ticks

    // 0001-01-01.
    constexpr CalendarDate() = default;
    // Throws std::invalid_argument "Invalid date: " for a day that does not exist or a year
    // outside MIN_YEAR..MAX_YEAR.
    CalendarDate(int year, int month, int day);

    // Exactly "YYYY-MM-DD" with a day that exists; nothing else (no blanks, no sign).
    static std::optional<CalendarDate> Parse(std::string_view text);
    // The UTC day of a moment in ticks since 0001-01-01 00:00:00 UTC (the clock's unit).
    // Throws std::invalid_argument "Invalid date: " for a negative count.
    static CalendarDate OfTicks(std::int64_t ticks);
    // The day that is `days` days after 1970-01-01 (before it when negative).
    static CalendarDate FromDaysSinceEpoch(std::int64_t days);

    int Year() const { return year; }
    int Month() const { return month; }
    int Day() const { return day; }
    // Days after 1970-01-01, negative before it.
    std::int64_t DaysSinceEpoch() const;
    // 1 for Monday to 7 for Sunday.
    int IsoWeekday() const;
    // The day `days` days later (earlier when negative).
    CalendarDate AddDays(std::int64_t days) const;
    // "2026-03-02".
    std::string Iso() const;

    auto operator<=>(const CalendarDate&) const = default;

  private:
    int year = 1;
    int month = 1;
    int day = 1;
};

}  // namespace Tolvik::Dates
