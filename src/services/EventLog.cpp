// The event log: each analytics event as one JSON line, appended to a file kept open.
#include "services/EventLog.h"

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/IsoUtc.h"

namespace Game::Tracking {

namespace {

void ReportOnStandardError(const std::string& message) {
    std::cerr << "burrow: events not logged: " << message << std::endl;
}

}  // namespace

EventLog::EventLog(std::shared_ptr<Engine::DataFolder> folder, Engine::LineLog::Reporter reporter)
    : log(std::move(folder), FILE_NAME, ROTATED_FILE_NAME, ROTATE_BYTES,
          reporter ? std::move(reporter) : Engine::LineLog::Reporter(&ReportOnStandardError)) {}

void EventLog::LevelComplete(std::int32_t levelIndex, const AnalyticsParameters& parameters) {
    Write(LEVEL_COMPLETE, levelIndex, parameters);
}

void EventLog::LevelSkip(std::int32_t levelIndex, const AnalyticsParameters& parameters) {
    Write(LEVEL_SKIP, levelIndex, parameters);
}

void EventLog::CustomEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    // No index is passed, so a custom event that concerns a level must carry it among its own
    // parameters.
    Write(eventName, std::nullopt, parameters);
}

// Depends on its arguments alone, the moment included, so equal input gives an equal line.
std::string EventLog::Line(const std::string& eventName, std::optional<std::int32_t> levelIndex,
                           const AnalyticsParameters& parameters, std::int64_t ticks) {
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    // Inserted before the parameters because ordered_json keeps insertion order. A parameter that
    // is also named "level_index" would replace this value but keep its place.
    if (levelIndex) {
        fields["level_index"] = *levelIndex;
    }
    for (const auto& [key, value] : parameters) {
        // The visit stores whichever type the variant holds, so numbers stay JSON numbers and text
        // becomes a JSON string. With a repeated key the last value wins, in the position of the
        // first.
        std::visit([&fields, &key = key](const auto& v) { fields[key] = v; }, value);
    }
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["event"] = eventName;
    line["fields"] = std::move(fields);
    line["utc"] = Engine::FormatIsoUtc(ticks);
    // Text that is not UTF-8 is replaced, never a reason to lose the event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool EventLog::EnabledByEnvironment() {
    const char* value = std::getenv(ENVIRONMENT_VARIABLE);
    if (value == nullptr) {
        return true;
    }
    std::string lower(value);
    for (char& c : lower) {
        // The cast to unsigned char is needed because tolower is undefined for negative values
        // other than EOF, which a plain char beyond ASCII can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Only the whole word counts: "OFF" turns the log off, while "0", "off " or an empty value
    // leaves it on.
    return lower != "off";
}

std::shared_ptr<AnalyticsService> EventLog::ForPlayer(std::shared_ptr<Engine::DataFolder> folder) {
    // The setting is read once, when the service is made; changing it later does not affect a
    // service already handed out.
    if (!EnabledByEnvironment()) {
        return std::make_shared<NullAnalyticsService>();
    }
    return std::make_shared<EventLog>(std::move(folder));
}

void EventLog::Write(const std::string& eventName, std::optional<std::int32_t> levelIndex,
                     const AnalyticsParameters& parameters) {
    const auto& clock = Engine::Services::Current().clock;
    // Without a clock the event is still logged, stamped with tick 0.
    log.Append(Line(eventName, levelIndex, parameters, clock ? clock->UtcNowTicks() : 0));
}

}  // namespace Game::Tracking
