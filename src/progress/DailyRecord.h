// The daily puzzle's results, one entry per date played, and their text form in daily.json:
// which dates were solved, whether the free hint of the date was taken, whether its coins were
// paid, and the streak of days solved in a row.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/CalendarDate.h"

namespace Game::Persistence {

// One date's results.
struct DailyDay {
    bool solved = false;
    bool freeHintUsed = false;
    bool coinsPaid = false;

    bool operator==(const DailyDay&) const = default;
};

class DailyRecord {
  public:
    using Date = Tolvik::Dates::CalendarDate;

    // The results of a date; all false for a date not played.
    DailyDay Day(const Date& date) const;
    // The entry of a date, made when missing.
    DailyDay& Entry(const Date& date);
    const std::map<Date, DailyDay>& Days() const { return days; }

    // Days solved in a row, ending today, or yesterday while today is not solved yet; 0 when
    // neither was solved.
    int Streak(const Date& today) const;

    // {"days":[{"date":"2026-03-02","solved":true,"freeHintUsed":false,"coinsPaid":true},...]}
    // with the dates in order, compact, and a line break at the end.
    std::string ToJson() const;
    // Keys are matched by name and unknown ones skipped; a missing flag is false. Throws
    // std::runtime_error naming the problem for anything else: text that is not JSON, a wrong
    // type, a date that does not exist or comes twice.
    static DailyRecord FromJson(std::string_view text);

    bool operator==(const DailyRecord&) const = default;

  private:
    std::map<Date, DailyDay> days;
};

}  // namespace Game::Persistence
