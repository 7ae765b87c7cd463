// The tick helpers over the clock service, the calendar and the countdown text.
#include "foundation/Times.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/Services.h"

namespace Tolvik::Data::Time {

// Now returns the clock's ticks unconverted, and the divisions below use this class's constant, so
// the two units must agree.
static_assert(Times::TICKS_PER_SECOND == Engine::TICKS_PER_SECOND);

std::int64_t Times::Now() {
    const auto& clock = Engine::Services::Current().clock;
    if (!clock) {
        throw std::logic_error("No clock among the services");
    }
    return clock->UtcNowTicks();
}

// The exact moment already counts as passed, in step with RemainingTicksTo, which is 0 there.
bool Times::HavePassed(std::int64_t time) {
    return Now() >= time;
}

std::int64_t Times::RemainingTicksTo(std::int64_t time) {
    const std::int64_t now = Now();
    // A moment far in the past or future (from a save file) must not overflow the difference.
    std::int64_t difference = 0;
    // On overflow the difference is unusable, so comparing the operands tells the direction: too
    // far ahead becomes INT64_MAX, too far behind becomes 0.
    if (__builtin_sub_overflow(time, now, &difference)) {
        return time > now ? INT64_MAX : 0;
    }
    return std::max<std::int64_t>(0, difference);
}

// Because of the truncation, 9,999,999 ticks left read as 0 seconds while HavePassed is still
// false.
std::int64_t Times::RemainingSecondsTo(std::int64_t time) {
    return RemainingTicksTo(time) / TICKS_PER_SECOND;
}

DateTime Times::ToDateTime(std::int64_t ticks) {
    if (ticks < 0) {
        throw std::out_of_range("Ticks before the year 1: " + std::to_string(ticks));
    }
    constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86'400;
    const std::int64_t days = ticks / TICKS_PER_DAY;
    const std::int64_t inDay = ticks % TICKS_PER_DAY;
    // Days since 0001-01-01 to the civil date (the era algorithm, from 0000-03-01).
    const std::int64_t z = days + 306;
    // Years are counted from 1 March, which puts the leap day at the end of the year. An era is
    // 400 such years, or 146,097 days, after which the calendar repeats.
    const std::int64_t era = z / 146'097;
    const std::int64_t doe = z - era * 146'097;
    // Takes out the era's leap days so that dividing by 365 gives a year from 0 to 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and each five of them from there span 153 days. For tick 0, z
    // and doy are 306, so mp = 1532 / 153 = 10, which is January, and the day is 306 - 306 + 1 =
    // 1.
    const std::int64_t mp = (5 * doy + 2) / 153;
    DateTime result;
    result.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    result.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close a March-based year that began in the calendar year before, hence
    // the added 1.
    result.year = static_cast<int>(yoe + era * 400 + (result.month <= 2 ? 1 : 0));
    const std::int64_t seconds = inDay / TICKS_PER_SECOND;
    result.hour = static_cast<int>(seconds / 3600);
    result.minute = static_cast<int>(seconds / 60 % 60);
    result.second = static_cast<int>(seconds % 60);
    result.ticks = static_cast<int>(inDay % TICKS_PER_SECOND);
    return result;
}

std::int64_t Times::SecondsSince(std::int64_t time) {
    return (Now() - time) / TICKS_PER_SECOND;
}

std::int64_t Times::MillisecondsSince(std::int64_t time) {
    return (Now() - time) / TICKS_PER_MILLISECOND;
}

// Hours are not folded into days: 90,000 seconds give "25:00:00". Only the units behind the
// leading one are padded to two digits.
std::string Times::ToHmsText(std::int64_t seconds) {
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = seconds / 60 % 60;
    const std::int64_t s = seconds % 60;
    char buffer[64];
    if (seconds >= 3600) {
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", static_cast<long long>(h),
                      static_cast<long long>(m), static_cast<long long>(s));
    } else if (seconds >= 60) {
        std::snprintf(buffer, sizeof buffer, "%lld:%02lld", static_cast<long long>(m),
                      static_cast<long long>(s));
    } else {
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(s));
    }
    return buffer;
}

}  // namespace Tolvik::Data::Time
