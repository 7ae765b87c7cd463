// The game's analytics events: what is reported, with which values, at which moment.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "board/LevelId.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "services/AnalyticsService.h"

namespace Game::Persistence {
class Progress;
}
namespace Game::Levels {
class CurrentLevel;
}

namespace Tolvik::Tracking {

// Reporting on or off; the game always reports.
class TolvikAnalytics : public Engine::Component {
  public:
    bool forceEnabledInEditor = false;
    bool isEnabled = true;

    void Awake() override { isEnabled = true; }
};

}  // namespace Tolvik::Tracking

namespace Game::Tracking {

// What the analytics keep between events for the whole run: when the tracked level was
// started, which level that is, and whether an extra move was bought in it. One per run, held
// by the scene assembly's setup, so that a rebuilt scene carries on with it.
struct AnalyticsRun {
    std::int64_t levelStartedTime = 0;
    std::optional<Tolvik::Levels::Core::LevelId> trackedLevelId;
    bool extraMovePurchased = false;
};

// Sends the game's analytics events to the service it is given.
class GameAnalytics : public Tolvik::Tracking::TolvikAnalytics {
  public:
    using LevelId = Tolvik::Levels::Core::LevelId;

    static constexpr const char* MENU_MAIN = "main";
    static constexpr const char* MENU_SKIP = "skip";

    Engine::Ref<Persistence::Progress> progress;
    std::shared_ptr<AnalyticsService> service = std::make_shared<NullAnalyticsService>();
    std::shared_ptr<AnalyticsRun> run = std::make_shared<AnalyticsRun>();

    void Awake() override;

    // Starts timing a fresh start of a level not completed yet; clears the bought-move mark.
    void LevelStarted(const Levels::CurrentLevel& currentLevel);
    // The level-complete event, for a first completion only; called before it is recorded.
    void LevelCompleted(const Levels::CurrentLevel& currentLevel);
    // "level_broken" when the level was solved with moves to spare and none was bought.
    void ReportBrokenLevel(const LevelId& levelId, std::int32_t movesLeft);
    // A level recorded as completed without being played: from the skip menu (MENU_SKIP, the
    // current level) or bought open in the level selection (MENU_MAIN, the level before the
    // opened one). The level-skip event, then the level-complete event with "skipped" 1.
    void LevelSkipped(const LevelId& levelId, const std::string& menu);
    // The in-game menu's hints: paid with coins, or drawn from the free stock.
    void CoinHint(const LevelId& levelId);
    void VideoHint(const LevelId& levelId);
    // An extra move bought: marks the attempt (also when reporting is off), then "coin_move".
    void CoinMove(const LevelId& levelId);
    // The rating request's answers.
    void RateYes(const LevelId& levelId);
    void RateNo(const LevelId& levelId);

    static AnalyticsParameters CreateLevelIndexParameter(const LevelId& levelId);
    void CustomLevelEvent(const LevelId& levelId, const std::string& eventName);
};

}  // namespace Game::Tracking
