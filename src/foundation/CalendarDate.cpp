// Gregorian days by plain integer arithmetic, the same on every platform and in every time zone.
#include "foundation/CalendarDate.h"

#include <cstdio>
#include <stdexcept>

namespace Tolvik::Dates {

namespace {

bool IsLeap(int year) {
    // Centuries are leap years only when divisible by 400: 2000 is one, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : DAYS[month - 1];
}

bool Exists(int year, int month, int day) {
    // The month is tested before DaysInMonth runs, because that uses month - 1 as an array index.
    return year >= CalendarDate::MIN_YEAR && year <= CalendarDate::MAX_YEAR && month >= 1 &&
           month <= 12 && day >= 1 && day <= DaysInMonth(year, month);
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, in eras of 400 years
// (146097 days) so that every step is exact.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day falls at its very end.
    y -= m <= 2 ? 1 : 0;
    // Integer division truncates towards zero; taking 399 off a negative year first makes it round
    // down, so yearOfEra stays in 0..399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // Days since 1 March: January is month 10 of such a year, so 1 January gives (153 * 10 + 2) /
    // 5 + 1 - 1 = 306.
    const std::int64_t dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the count for 1970-01-01 itself: 4 * 146097 + 135080, so that date comes out as 0.
    return era * 146097 + dayOfEra - 719468;
}

// 0001-01-01, where the clock's ticks begin.
const std::int64_t FIRST_DAY = DaysFromCivil(1, 1, 1);

std::string DescribeDays(std::int64_t days) {
    return std::to_string(days) + " days from 1970-01-01";
}

}  // namespace

CalendarDate::CalendarDate(int y, int m, int d) : year(y), month(m), day(d) {
    if (!Exists(y, m, d)) {
        throw std::invalid_argument("Invalid date: " + std::to_string(y) + "-" + std::to_string(m) +
                                    "-" + std::to_string(d));
    }
}

std::optional<CalendarDate> CalendarDate::Parse(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    int fields[3] = {0, 0, 0};
    const int begin[3] = {0, 5, 8};
    const int length[3] = {4, 2, 2};
    for (int f = 0; f < 3; ++f) {
        for (int i = begin[f]; i < begin[f] + length[f]; ++i) {
            if (text[i] < '0' || text[i] > '9') {
                return std::nullopt;
            }
            fields[f] = fields[f] * 10 + (text[i] - '0');
        }
    }
    // Checked here so that an impossible day such as 2023-02-29 yields nullopt instead of the
    // constructor's exception.
    if (!Exists(fields[0], fields[1], fields[2])) {
        return std::nullopt;
    }
    return CalendarDate(fields[0], fields[1], fields[2]);
}

CalendarDate CalendarDate::OfTicks(std::int64_t ticks) {
    if (ticks < 0) {
        throw std::invalid_argument("Invalid date: " + std::to_string(ticks) + " ticks");
    }
    // The division drops the time of day, so the last tick before midnight still belongs to the
    // day that is ending.
    return FromDaysSinceEpoch(FIRST_DAY + ticks / TICKS_PER_DAY);
}

CalendarDate CalendarDate::FromDaysSinceEpoch(std::int64_t days) {
    const std::int64_t z = days + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365. On an era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would reach 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month counted from March, the inverse of the formula in DaysFromCivil: day 306 gives 1532 /
    // 153 = 10, which is January.
    const std::int64_t mp = (5 * dayOfYear + 2) / 153;
    const int d = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t y = yearOfEra + era * 400 + (m <= 2 ? 1 : 0);
    // Tested while still 64 bits wide, so a far-off year is reported rather than cut down by the
    // cast to int.
    if (y < MIN_YEAR || y > MAX_YEAR) {
        throw std::invalid_argument("Invalid date: " + DescribeDays(days));
    }
    return CalendarDate(static_cast<int>(y), m, d);
}

std::int64_t CalendarDate::DaysSinceEpoch() const {
    return DaysFromCivil(year, month, day);
}

int CalendarDate::IsoWeekday() const {
    // 1970-01-01 was a Thursday, weekday 4.
    const std::int64_t days = DaysSinceEpoch();
    // The second % 7 keeps days before 1970 in 0..6: day -4 gives -1, then 6, a Sunday.
    const std::int64_t fromMonday = ((days + 3) % 7 + 7) % 7;
    return static_cast<int>(fromMonday) + 1;
}

CalendarDate CalendarDate::AddDays(std::int64_t days) const {
    return FromDaysSinceEpoch(DaysSinceEpoch() + days);
}

std::string CalendarDate::Iso() const {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

}  // namespace Tolvik::Dates
