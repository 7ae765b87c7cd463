// Moments as ticks (100 ns since 0001-01-01 00:00:00 UTC), read from the clock service, and the
// countdown text of a number of seconds.
#pragma once

#include <cstdint>
#include <string>

namespace Tolvik::Data::Time {

// A moment on the UTC calendar.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // 100 ns ticks within the second.
    int ticks = 0;

    bool operator==(const DateTime&) const = default;
};

class Times {
  public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;

    // The clock service's UTC time.
    static std::int64_t Now();
    static bool HavePassed(std::int64_t time);
    // Never below 0.
    static std::int64_t RemainingTicksTo(std::int64_t time);
    // Whole seconds, truncated.
    static std::int64_t RemainingSecondsTo(std::int64_t time);
    // Ticks from 0001-01-01 on the proleptic Gregorian calendar; throws std::out_of_range for a
    // negative count.
    static DateTime ToDateTime(std::int64_t ticks);
    // Truncated toward zero; negative when the moment lies ahead.
    static std::int64_t SecondsSince(std::int64_t time);
    static std::int64_t MillisecondsSince(std::int64_t time);
    // "1:02:05" from an hour on, "2:05" from a minute, "7" below.
    static std::string ToHmsText(std::int64_t seconds);
};

}  // namespace Tolvik::Data::Time
