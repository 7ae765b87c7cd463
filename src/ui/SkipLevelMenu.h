// Offered instead of a restart when the player keeps restarting a level they have never
// completed: restart, or skip it for coins.
#pragma once

#include "foundation/Callback.h"
#include "platform/Ref.h"
#include "ui/OutcomeMenu.h"

namespace Game::Levels {
class CurrentLevel;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Tracking {
class GameAnalytics;
}

namespace Game::UI::SkipLevel {

// Its skip button carries a coin action whose action is SkipTriggered.
class SkipLevelMenu : public Common::OutcomeMenu {
  public:
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Persistence::Progress> progress;
    // Every this-many-th restart brings the offer; at least 1.
    int restartsBeforeDisplaying = 3;
    Engine::Ref<Tracking::GameAnalytics> analytics;
    // The level starter restarts without offering to skip; wired by the scene assembly, since
    // the level controllers sit above the menus.
    Tolvik::Data::Events::Callback restartClicked;
    // The level starter moves on to the next level.
    Tolvik::Data::Events::Callback changeToNextLevel;

    void Awake() override;

    // Asked on every restart request, after the restart count has grown: on a multiple of
    // restartsBeforeDisplaying, for a level not completed that is not the last of its pack.
    bool ShouldBeDisplayed() const;
    // Restarts without asking again, back to the in-game menu.
    void RestartClicked();
    // After the coins were taken: the level counts as completed (no coins), the next one starts.
    void SkipTriggered();
};

}  // namespace Game::UI::SkipLevel
