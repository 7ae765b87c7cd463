#include "services/GameAnalytics.h"

#include "platform/Services.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"

namespace Game::Tracking {

namespace {

constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

std::int64_t NowTicks() {
    const auto& clock = Engine::Services::Current().clock;
    return clock ? clock->UtcNowTicks() : 0;
}

}  // namespace

std::int64_t GameAnalytics::levelStartedTime = 0;
std::optional<GameAnalytics::LevelId> GameAnalytics::trackedLevelId;
bool GameAnalytics::extraMovePurchased = false;

void GameAnalytics::LevelStarted(const Levels::CurrentLevel& currentLevel) {
    if (!isEnabled) {
        return;
    }
    auto* record = progress.Get();
    if (record != nullptr && !record->IsLevelCompleted(currentLevel.id) &&
        currentLevel.restarts == 0) {
        levelStartedTime = NowTicks();
        trackedLevelId = currentLevel.id;
    }
    extraMovePurchased = false;
}

void GameAnalytics::LevelCompleted(const Levels::CurrentLevel& currentLevel) {
    auto* record = progress.Get();
    if (!isEnabled || record == nullptr || record->IsLevelCompleted(currentLevel.id)) {
        return;
    }
    AnalyticsParameters parameters;
    parameters["skipped"] = std::int32_t{0};
    parameters["restarts"] = currentLevel.restarts;
    if (trackedLevelId && *trackedLevelId == currentLevel.id) {
        parameters["time"] = std::int64_t{(NowTicks() - levelStartedTime) / TICKS_PER_SECOND};
    }
    service->LevelComplete(currentLevel.id.AnalyticsIndex(), parameters);
}

void GameAnalytics::ReportBrokenLevel(const LevelId& levelId, std::int32_t movesLeft) {
    if (!isEnabled || movesLeft < 1 || extraMovePurchased) {
        return;
    }
    AnalyticsParameters parameters = CreateLevelIndexParameter(levelId);
    parameters["moves_left"] = movesLeft;
    service->CustomEvent("level_broken", parameters);
}

void GameAnalytics::CoinMove(const LevelId& levelId) {
    extraMovePurchased = true;
    if (isEnabled) {
        CustomLevelEvent(levelId, "coin_move");
    }
}

AnalyticsParameters GameAnalytics::CreateLevelIndexParameter(const LevelId& levelId) {
    return {{"level_index", levelId.AnalyticsIndex()}};
}

void GameAnalytics::CustomLevelEvent(const LevelId& levelId, const std::string& eventName) {
    service->CustomEvent(eventName, CreateLevelIndexParameter(levelId));
}

}  // namespace Game::Tracking
