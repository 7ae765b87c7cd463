// The analytics service the game reports to, and one that drops every event.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Game::Tracking {

using AnalyticsValue = std::variant<std::int32_t, std::int64_t, std::string>;
// Named values in the order the event gives them; a log keeps that order.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The analytics service the game reports to. The game ignores every result.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void LevelComplete(std::int32_t levelIndex, const AnalyticsParameters& parameters) = 0;
    virtual void LevelSkip(std::int32_t levelIndex, const AnalyticsParameters& parameters) = 0;
    virtual void CustomEvent(const std::string& eventName,
                             const AnalyticsParameters& parameters) = 0;
};

// Drops every event: for tools that play levels without reporting them.
class NullAnalyticsService : public AnalyticsService {
  public:
    void LevelComplete(std::int32_t, const AnalyticsParameters&) override {}
    void LevelSkip(std::int32_t, const AnalyticsParameters&) override {}
    void CustomEvent(const std::string&, const AnalyticsParameters&) override {}
};

}  // namespace Game::Tracking
