#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "board/DestroyStrategy.h"
#include "board/Level.h"
#include "board/LevelPopulation.h"
#include "board/Theme.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"

namespace Engine {
class GameObject;
}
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
namespace Tolvik::UI::Core {
class Menus;
}

namespace Game::Levels {

class CurrentLevel;
class LevelSpecificBackground;
class ThemeSelector;

// Starts the current level: at the first frame of the game scene, on restart, when the player
// moves on and when a level is chosen in the main menu. A start reads the level file, stops
// what is still moving, builds the board, clears undo, sets the move budget, frames the
// camera, plays the intro, places the theme's ambient particles and hands the level to the
// in-game menu and the pointers. On the level's controlling object with the driver, the swipe
// input, the populator, undo, the pointers and the intro.
class LevelStarter : public Engine::Component {
  public:
    using DestroyStrategy = Tolvik::Data::Events::DestroyStrategy;
    using LevelId = Tolvik::Levels::Core::LevelId;

    // The move budget of a level without a stored solution.
    static constexpr int DEFAULT_MOVES = 100;

    Engine::Ref<CurrentLevel> currentLevel;
    Engine::Ref<LevelSpecificBackground> levelSpecificBackground;
    // Frames the board; its position is also where the ambient particles go.
    Engine::Ref<Cameras::CameraPositioner> cameraPositioner;
    Engine::Ref<ThemeSelector> themeSelector;
    // Holds the theme's ambient particle effect.
    Engine::Ref<Engine::GameObject> environmentParticlesParent;
    Engine::Ref<Tolvik::UI::Core::Menus> menus;
    Engine::Ref<UI::Game::GameMenu> gameMenu;
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Tracking::GameAnalytics> analytics;

    void Awake() override;
    // The first frame: the background, then the current level as the game starts up.
    void Start() override;

    void StartCurrentLevel(bool newLevel, bool gameStartingUp = false);
    void SetBackgroundForCurrentLevel();
    // Stops every move where it is and leaves the swipe input idle.
    void CancelAnyOngoingMovement();
    LevelPopulation OpenLevel(const LevelBlueprint& levelBlueprint, const Assets::Theme& theme,
                              DestroyStrategy destroyStrategy = DestroyStrategy::SAFE);
    void ClearSolution();
    // The stored solution's move count, or DEFAULT_MOVES without one, to the in-game menu.
    void SetMovesLeft(const LevelBlueprint& levelBlueprint);
    // The budget SetMovesLeft gives; throws std::invalid_argument for a solution that does not
    // parse (the level reader rejects those).
    static int MoveBudget(const LevelBlueprint& levelBlueprint);
    void CreateEnvironmentParticles(const Assets::Theme& theme);
    void ActivateTutorialPointer();

    // The player asks for a restart: the count grows, and the skip-level offer may come first.
    void Restart();
    // Restarts without offering to skip.
    void ConfirmRestart();
    void ConfirmRestartInternal();
    // The current level afresh, as a new level.
    void RestartLastLevel();
    // Does nothing after the last level of a pack: that level does not exist.
    void ChangeToNextLevel();
    // Another level starts as new; the level in play continues untouched.
    void StartOrResumeLevel(const LevelId& levelId);
    // Nothing happens for a level that does not exist or is locked.
    void StartAsNewLevel(const LevelId& newLevelId);
    // A level-editing aid: the board, the recorded moves and the framing go.
    void ClearFromEditor();

    // The level last started.
    const Level* GetLevel() const { return hasLevel ? &level : nullptr; }

  private:
    const Assets::Theme& SelectTheme() const;

    Level level;
    bool hasLevel = false;
    // The text `level` was read from: a start whose file reads the same keeps the blueprint,
    // which a fresh parse would give again.
    std::string levelText;
    // The ambient effect on show, what built it and where: a start that would build the same
    // at the same place keeps it drifting.
    Engine::Ref<Engine::GameObject> particles;
    Engine::Template particlesTemplate;
    glm::vec3 particlesAt{0.0f};
};

}  // namespace Game::Levels
