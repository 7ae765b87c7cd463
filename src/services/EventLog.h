// The analytics service of the desktop game: a local log of JSON lines in the data folder,
// never sent anywhere.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/LineLog.h"
#include "platform/Services.h"
#include "services/AnalyticsService.h"

namespace Game::Tracking {

// One event per line, {"event":NAME,"fields":{...},"utc":"2026-01-02T03:04:05.678Z"}, the
// fields in the order the event gives them; the standard events carry their level index as
// the first field. A write that fails is told once on standard error and the game goes on.
class EventLog : public AnalyticsService {
  public:
    static constexpr const char* FILE_NAME = "events.jsonl";
    static constexpr const char* ROTATED_FILE_NAME = "events.1.jsonl";
    static constexpr std::uint64_t ROTATE_BYTES = std::uint64_t{1} << 20;
    // Set to "off", the game keeps no log.
    static constexpr const char* ENVIRONMENT_VARIABLE = "BURROW_ANALYTICS";
    // The names of the standard events in the log.
    static constexpr const char* LEVEL_COMPLETE = "level_complete";
    static constexpr const char* LEVEL_SKIP = "level_skip";

    // The log in `folder`; the first failed write goes to `reporter` (standard error when
    // none is given).
    explicit EventLog(std::shared_ptr<Engine::DataFolder> folder,
                      Engine::LineLog::Reporter reporter = nullptr);

    void LevelComplete(std::int32_t levelIndex, const AnalyticsParameters& parameters) override;
    void LevelSkip(std::int32_t levelIndex, const AnalyticsParameters& parameters) override;
    void CustomEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;

    // The line of one event at `ticks`, without its newline.
    static std::string Line(const std::string& eventName, std::optional<std::int32_t> levelIndex,
                            const AnalyticsParameters& parameters, std::int64_t ticks);
    // False when BURROW_ANALYTICS is "off" (in any case of letters).
    static bool EnabledByEnvironment();
    // The player's log in `folder`, or a service that drops every event when it is turned off.
    static std::shared_ptr<AnalyticsService> ForPlayer(std::shared_ptr<Engine::DataFolder> folder);

    const Engine::LineLog& Log() const { return log; }

  private:
    void Write(const std::string& eventName, std::optional<std::int32_t> levelIndex,
               const AnalyticsParameters& parameters);

    Engine::LineLog log;
};

}  // namespace Game::Tracking
