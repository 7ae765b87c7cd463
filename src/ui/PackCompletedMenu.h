// Opens after the last level of a pack was completed: the pack's badge, the coins earned, and
// the way to the main menu.
#pragma once

#include <vector>

#include "foundation/Callback.h"
#include "platform/Ref.h"
#include "ui/OutcomeMenu.h"

namespace Engine {
class GameObject;
}
namespace Game::Audio {
class GameFx;
}
namespace Game::Levels {
class CurrentLevel;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::UI::Common {
class CoinInventory;
class LevelPackGraphics;
}  // namespace Game::UI::Common
namespace Tolvik::UI::Positioning {
class DependentPosition;
}

namespace Game::UI::PackCompleted {

class PackCompletedMenu : public Common::OutcomeMenu {
  public:
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Common::CoinInventory> coinInventory;
    Engine::Ref<Engine::GameObject> earnedCoins;
    Common::CoinFlowHooks coinFlow;
    Engine::Ref<Common::LevelPackGraphics> levelPackGraphics;
    // Widgets placed by whether others are shown (the earnings).
    std::vector<Engine::Ref<Tolvik::UI::Positioning::DependentPosition>> dependents;
    Engine::Ref<Audio::GameFx> fx;
    // The level starter starts the completed level afresh.
    Tolvik::Data::Events::Callback restartLastLevel;
    // The main menu, refreshed for the current level; unset, the in-game menu instead.
    Tolvik::Data::Events::Callback openMainMenu;

    void Awake() override;

    void TransitionInStarting() override;
    void TransitionInDone() override;
    // Its only way on.
    void MenuClicked();
    bool ShouldShowEarnings() const;
};

}  // namespace Game::UI::PackCompleted
