// ISO 8601 text of clock ticks, from the civil calendar of the standard library.
#include "platform/IsoUtc.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/Services.h"

namespace Engine {

std::string FormatIsoUtc(std::int64_t ticks) {
    constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86'400;
    // 0001-01-01 is this many days before 1970-01-01, the calendar's day 0.
    constexpr std::int64_t DAYS_TO_UNIX_EPOCH = 719'162;
    // Outside years 1 to 9999 a clock is wrong; the text stays in the form.
    constexpr std::int64_t LAST_TICK = 3'155'378'975'999'999'999LL;
    ticks = std::clamp<std::int64_t>(ticks, 0, LAST_TICK);
    const std::int64_t days = ticks / TICKS_PER_DAY;
    const std::int64_t inDay = ticks % TICKS_PER_DAY;
    const std::chrono::year_month_day date{
        std::chrono::sys_days{std::chrono::days{days - DAYS_TO_UNIX_EPOCH}}};
    const std::int64_t milliseconds = inDay / (TICKS_PER_SECOND / 1000);
    char text[32];
    std::snprintf(
        text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<int>(milliseconds / 3'600'000), static_cast<int>(milliseconds / 60'000 % 60),
        static_cast<int>(milliseconds / 1000 % 60), static_cast<int>(milliseconds % 1000));
    return text;
}

}  // namespace Engine
