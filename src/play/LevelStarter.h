#pragma once

#include "board/DestroyStrategy.h"
#include "board/Level.h"
#include "board/LevelPopulation.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "presentation/Theme.h"

namespace Game::Cameras {
class CameraPositioner;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::Tracking {
class GameAnalytics;
}
namespace Game::UI::Game {
class GameMenu;
}

namespace Game::Levels {

class CurrentLevel;

// Starts the current level at the first frame of the game scene: reads its file, stops what
// is still moving, builds the board, clears undo, sets the move budget and hands the level to
// the in-game menu and the pointers. On the level's controlling object with the driver, the
// swipe input, the populator, undo and the pointers.
class LevelStarter : public Engine::Component {
  public:
    using DestroyStrategy = Tolvik::Data::Events::DestroyStrategy;

    // The move budget of a level without a stored solution.
    static constexpr int DEFAULT_MOVES = 100;

    Engine::Ref<CurrentLevel> currentLevel;
    Engine::Ref<Cameras::CameraPositioner> cameraPositioner;
    Engine::Ref<UI::Game::GameMenu> gameMenu;
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Tracking::GameAnalytics> analytics;
    // The look of every level until themes can be chosen per level.
    Assets::Theme theme;

    // The first frame starts the current level.
    void Start() override;

    void StartCurrentLevel(bool newLevel, bool gameStartingUp = false);
    // Stops every move where it is and leaves the swipe input idle.
    void CancelAnyOngoingMovement();
    LevelPopulation OpenLevel(const LevelBlueprint& levelBlueprint, const Assets::Theme& theme,
                              DestroyStrategy destroyStrategy = DestroyStrategy::SAFE);
    void ClearSolution();
    // The stored solution's move count, or DEFAULT_MOVES without one.
    void SetMovesLeft(const LevelBlueprint& levelBlueprint);
    // The budget SetMovesLeft gives; throws for a solution that cannot be parsed.
    static int MoveBudget(const LevelBlueprint& levelBlueprint);

    // The level last started.
    const Level* GetLevel() const { return hasLevel ? &level : nullptr; }

  private:
    Level level;
    bool hasLevel = false;
};

}  // namespace Game::Levels
