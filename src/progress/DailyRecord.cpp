// The daily results and their JSON text.
#include "progress/DailyRecord.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/BoundedJson.h"
#include "platform/Excerpt.h"

namespace Game::Persistence {

namespace {

using Json = nlohmann::ordered_json;

// The index serves only the error message, as in "days[2].solved is not true or false".
bool Flag(const Json& entry, const char* key, std::size_t index) {
    const auto found = entry.find(key);
    if (found == entry.end()) {
        return false;
    }
    if (!found->is_boolean()) {
        throw std::runtime_error("days[" + std::to_string(index) + "]." + key +
                                 " is not true or false");
    }
    return found->get<bool>();
}

}  // namespace

// Looks up with find, so asking about a date adds no entry, unlike Entry.
DailyDay DailyRecord::Day(const Date& date) const {
    const auto found = days.find(date);
    return found == days.end() ? DailyDay{} : found->second;
}

// The reference stays valid while other dates are added, because std::map does not move its
// elements. A new entry appears in ToJson even if its flags all stay false.
DailyDay& DailyRecord::Entry(const Date& date) {
    return days[date];
}

// Counts backwards from the newest day that may carry the streak. With March 1 and 2 solved and
// today March 3 unsolved, it starts at March 2, counts two days and stops at the unsolved day
// before them, giving 2.
int DailyRecord::Streak(const Date& today) const {
    Date day = today;
    if (!Day(day).solved) {
        // Date{} is treated as the first day of the calendar, so there is no yesterday to step
        // back to.
        if (day == Date{}) {
            return 0;
        }
        day = day.AddDays(-1);
    }
    int streak = 0;
    while (Day(day).solved) {
        ++streak;
        if (day == Date{}) {
            break;  // the first day of the calendar
        }
        day = day.AddDays(-1);
    }
    return streak;
}

// The map supplies the entries in date order, and ordered_json keeps the keys in the order they
// are added here, so equal records give equal text.
std::string DailyRecord::ToJson() const {
    Json list = Json::array();
    for (const auto& [date, day] : days) {
        list.push_back({{"date", date.Iso()},
                        {"solved", day.solved},
                        {"freeHintUsed", day.freeHintUsed},
                        {"coinsPaid", day.coinsPaid}});
    }
    Json json = Json::object();
    json["days"] = std::move(list);
    return json.dump() + "\n";
}

// Fills a local record and returns it only when every entry has passed, so a caller that catches
// the error never holds half a record.
DailyRecord DailyRecord::FromJson(std::string_view text) {
    Json json;
    try {
        json = Engine::ParseBoundedJson<Json>(text, Engine::DuplicateKeys::REFUSED);
    } catch (const Json::exception& e) {
        throw std::runtime_error("not JSON: " + Engine::ExcerptQuoted(e.what()));
    }
    if (!json.is_object()) {
        throw std::runtime_error("not a JSON object");
    }
    const auto list = json.find("days");
    // An empty array is accepted and gives an empty record; a missing one is an error.
    if (list == json.end() || !list->is_array()) {
        throw std::runtime_error("no \"days\" array");
    }
    DailyRecord record;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string where = "days[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            throw std::runtime_error(where + " is not an object");
        }
        const auto dateText = entry.find("date");
        if (dateText == entry.end() || !dateText->is_string()) {
            throw std::runtime_error(where + " has no date");
        }
        const auto date = Date::Parse(dateText->get<std::string>());
        if (!date) {
            throw std::runtime_error(where + ".date is not a date YYYY-MM-DD: " +
                                     Engine::Excerpt(dateText->get<std::string>()));
        }
        // Has to be checked before the assignment below, which would silently replace the earlier
        // entry. If entries 0 and 1 share a date, the message names days[1].
        if (record.days.count(*date) != 0) {
            throw std::runtime_error(where + ".date comes twice: " + date->Iso());
        }
        record.days[*date] = {Flag(entry, "solved", i), Flag(entry, "freeHintUsed", i),
                              Flag(entry, "coinsPaid", i)};
    }
    return record;
}

}  // namespace Game::Persistence
