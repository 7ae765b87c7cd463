// The game's analytics events, sent to the service the scene assembly gives.
#include "services/GameAnalytics.h"

#include "platform/Services.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"

namespace Game::Tracking {

namespace {

// Gives 0 without a clock; if it is missing at both the start and the end of a level, the reported
// time is 0.
std::int64_t NowTicks() {
    const auto& clock = Engine::Services::Current().clock;
    return clock ? clock->UtcNowTicks() : 0;
}

}  // namespace

void GameAnalytics::Awake() {
    // The base turns reporting on, so isEnabled set to false before Awake is lost.
    TolvikAnalytics::Awake();
    RequireWired(progress.IsAlive(), "GameAnalytics", "the Progress");
    RequireWired(service != nullptr, "GameAnalytics", "an analytics service");
    RequireWired(run != nullptr, "GameAnalytics", "the run's analytics state");
}

void GameAnalytics::LevelStarted(const Levels::CurrentLevel& currentLevel) {
    if (!isEnabled) {
        return;
    }
    // A restart keeps the first start time, so the reported time spans all attempts: started at
    // second 100, restarted at 160 and completed at 200 gives 100. Starting a completed level
    // leaves the earlier tracked level in place.
    if (!progress->IsLevelCompleted(currentLevel.id) && currentLevel.restarts == 0) {
        run->levelStartedTime = NowTicks();
        run->trackedLevelId = currentLevel.id;
    }
    // Cleared on restarts and replays too, since a bought move counts for one attempt only.
    run->extraMovePurchased = false;
}

void GameAnalytics::LevelCompleted(const Levels::CurrentLevel& currentLevel) {
    if (!isEnabled || progress->IsLevelCompleted(currentLevel.id)) {
        return;
    }
    AnalyticsParameters parameters{{"skipped", std::int32_t{0}},
                                   {"restarts", std::int32_t{currentLevel.restarts}}};
    // The time is left out when another level, or none, was the last one timed. The division drops
    // fractions, so 95.9 seconds is reported as 95.
    if (run->trackedLevelId && *run->trackedLevelId == currentLevel.id) {
        parameters.emplace_back(
            "time", std::int64_t{(NowTicks() - run->levelStartedTime) / Engine::TICKS_PER_SECOND});
    }
    service->LevelComplete(currentLevel.id.AnalyticsIndex(), parameters);
}

void GameAnalytics::ReportBrokenLevel(const LevelId& levelId, std::int32_t movesLeft) {
    // Finishing with 0 moves left is the expected case; 1 is the smallest surplus reported.
    if (!isEnabled || movesLeft < 1 || run->extraMovePurchased) {
        return;
    }
    AnalyticsParameters parameters = CreateLevelIndexParameter(levelId);
    parameters.emplace_back("moves_left", movesLeft);
    service->CustomEvent("level_broken", parameters);
}

void GameAnalytics::LevelSkipped(const LevelId& levelId, const std::string& menu) {
    if (!isEnabled) {
        return;
    }
    service->LevelSkip(levelId.AnalyticsIndex(), {{"menu", menu}});
    // Unlike LevelCompleted, this does not ask the progress whether the level is already
    // completed, and it sends neither restarts nor time.
    service->LevelComplete(levelId.AnalyticsIndex(), {{"skipped", std::int32_t{1}}});
}

void GameAnalytics::CoinHint(const LevelId& levelId) {
    if (isEnabled) {
        CustomLevelEvent(levelId, "coin_hint");
    }
}

void GameAnalytics::VideoHint(const LevelId& levelId) {
    if (isEnabled) {
        CustomLevelEvent(levelId, "video_hint");
    }
}

void GameAnalytics::CoinMove(const LevelId& levelId) {
    // Set before the isEnabled test, so ReportBrokenLevel still knows of the purchase if reporting
    // is turned on during the attempt.
    run->extraMovePurchased = true;
    if (isEnabled) {
        CustomLevelEvent(levelId, "coin_move");
    }
}

void GameAnalytics::RateYes(const LevelId& levelId) {
    if (isEnabled) {
        CustomLevelEvent(levelId, "rate_yes");
    }
}

void GameAnalytics::RateNo(const LevelId& levelId) {
    if (isEnabled) {
        CustomLevelEvent(levelId, "rate_no");
    }
}

AnalyticsParameters GameAnalytics::CreateLevelIndexParameter(const LevelId& levelId) {
    return {{"level_index", levelId.AnalyticsIndex()}};
}

// Does not test isEnabled itself; the callers here do so first, and a new caller must too.
void GameAnalytics::CustomLevelEvent(const LevelId& levelId, const std::string& eventName) {
    service->CustomEvent(eventName, CreateLevelIndexParameter(levelId));
}

}  // namespace Game::Tracking
