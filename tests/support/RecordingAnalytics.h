// An analytics service for tests that keeps every event as a line of text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "services/AnalyticsService.h"

namespace TestSupport {

// Keeps every analytics event, as "name level_index key=value ...".
class RecordingAnalytics : public Game::Tracking::AnalyticsService {
  public:
    void LevelComplete(std::int32_t levelIndex,
                       const Game::Tracking::AnalyticsParameters& parameters) override {
        events.push_back(Line("level_complete", levelIndex, parameters));
    }
    void LevelSkip(std::int32_t levelIndex,
                   const Game::Tracking::AnalyticsParameters& parameters) override {
        events.push_back(Line("level_skip", levelIndex, parameters));
    }
    void CustomEvent(const std::string& eventName,
                     const Game::Tracking::AnalyticsParameters& parameters) override {
        // A custom event has no level, and -1 makes Line leave the index out.
        events.push_back(Line(eventName, -1, parameters));
    }

    // Grows in call order and is not cleared here, so a test that checks a later step has to allow
    // for earlier events or clear it itself.
    std::vector<std::string> events;

  private:
    // Parameters appear in their container's iteration order. A skip of level 3 with one parameter
    // n = 2 gives "level_skip 3 n=2".
    static std::string Line(const std::string& name, std::int32_t index,
                            const Game::Tracking::AnalyticsParameters& parameters) {
        std::string line = name;
        // Index 0 is a real level and is printed; negative values are left out.
        if (index >= 0) {
            line += ' ';
            line += std::to_string(index);
        }
        for (const auto& [key, value] : parameters) {
            line += ' ';
            line += key + "=";
            if (const auto* text = std::get_if<std::string>(&value)) {
                line += *text;
            } else if (const auto* small = std::get_if<std::int32_t>(&value)) {
                line += std::to_string(*small);
            } else {
                // Strings and 32-bit integers are handled above, so a 64-bit integer is expected
                // here; std::get throws if the variant holds something else.
                line += std::to_string(std::get<std::int64_t>(value));
            }
        }
        return line;
    }
};

}  // namespace TestSupport
