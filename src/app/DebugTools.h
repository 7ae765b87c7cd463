// The developer's tools over the game when BURROW_DEBUG=1 is set: a debug menu of level and
// coin actions (F1 shows it; its quick keys work while it is hidden), and the Edit object that
// level-editing aids reach the scene's parts through.
#pragma once

#include <memory>

#include "board/SharedAssets.h"
#include "board/Theme.h"
#include "foundation/DebugMenu.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Game::Levels {
class CurrentLevel;
class LevelStarter;
}  // namespace Game::Levels
namespace Game::Persistence {
class Progress;
}
namespace Game::UI::Game {
class MovesLeft;
}
namespace Game::UI::Common {
class CoinInventory;
}
namespace Tolvik::Assets::Texts::Components {
class LocalizedTemplateText;
}

namespace App {
struct GameScene;
struct GameSceneSetup;
struct UiStyle;
}  // namespace App

namespace Game::Debugging {

// The leaves it knows: "complete" (the level in play recorded as completed, then the next),
// "next" and "previous" (start that level of the pack), "restart", "coins" (adds inputs[0]).
class GameDebugMenu : public Tolvik::Debugging::DebugMenu {
  public:
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<UI::Common::CoinInventory> coinInventory;

    void Act(const Tolvik::Debugging::DebugLeafNode& leaf) override;
};

// On the object tagged "Edit". Each accessor looks the object up anew.
class Edit : public Engine::Component {
  public:
    Engine::Ref<Levels::LevelStarter> levelStarter;
    Engine::Ref<Engine::GameObject> slotsParent;
    Engine::Ref<Engine::GameObject> wallsParent;
    Engine::Ref<Engine::GameObject> charactersParent;
    Engine::Ref<Engine::GameObject> eggsParent;
    Engine::Ref<UI::Game::MovesLeft> movesLeft;
    Engine::Ref<Tolvik::Assets::Texts::Components::LocalizedTemplateText> currentLevelText;
    Assets::Theme theme;
    Engine::Ref<Persistence::Progress> progress;
    std::shared_ptr<const Assets::SharedAssets> sharedAssets;

    // Null when the scene has no Edit object.
    static Edit* Get();
    static Levels::LevelStarter* LevelStarter();
    static Engine::GameObject* SlotsParent();
    static Engine::GameObject* WallsParent();
    static Engine::GameObject* CharactersParent();
    static Engine::GameObject* EggsParent();
    static UI::Game::MovesLeft* MovesLeft();
    static Tolvik::Assets::Texts::Components::LocalizedTemplateText* CurrentLevelText();
    static const Assets::Theme* Theme();
    static Persistence::Progress* Progress();
    static const Assets::SharedAssets* A();
};

}  // namespace Game::Debugging

namespace App {

// BURROW_DEBUG=1 in the environment.
bool DebugToolsRequested();
// The debug menu over everything on the canvas, and the Edit object.
void DebugTools(Engine::Scene& scene, Engine::GameObject& canvas, const GameSceneSetup& setup,
                const UiStyle& style, GameScene& parts);

}  // namespace App
