// The request to rate the game, after the first completion of certain levels.
#pragma once

#include <vector>

#include "board/LevelId.h"
#include "foundation/Callback.h"
#include "platform/Ref.h"
#include "ui/Menu.h"

namespace Game::Levels {
class CurrentLevel;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Tracking {
class GameAnalytics;
}
namespace Tolvik::Externals {
class External;
}

namespace Game::UI::Rate {

// Both answers move on to the next level at once; only a return from the rating page marks the
// game as rated, so a "not now" lets the request come again after another listed level.
class RateMenu : public Tolvik::UI::Core::Menu {
  public:
    using LevelId = Tolvik::Levels::Core::LevelId;

    Engine::Ref<Tolvik::Externals::External> external;
    std::vector<LevelId> showAfterLevels;
    Engine::Ref<Tracking::GameAnalytics> analytics;
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    // The level starter moves on to the next level (it sits above the menus).
    Tolvik::Data::Events::Callback changeToNextLevel;
    Engine::Ref<Persistence::Progress> progress;

    void Awake() override;

    // After the first completion of a listed level, while the game is not rated.
    bool ShouldBeDisplayed(const LevelId& levelCompleted) const;
    void DeclineClicked();
    void RateClicked();
    void NextLevel();
    void ReturnedAfterRatingGame();
};

}  // namespace Game::UI::Rate
