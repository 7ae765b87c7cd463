// A completion menu that leads on to the next level, with the coins the completion earned.
#pragma once

#include <functional>

#include "board/LevelId.h"
#include "foundation/Callback.h"
#include "platform/Ref.h"
#include "ui/OutcomeMenu.h"

namespace Game::Levels {
class CurrentLevel;
}
namespace Game::Persistence {
class Progress;
}
namespace Game::UI::Common {
class CoinInventory;
}

namespace Game::UI::Proceed {

class ProceedMenu : public Common::OutcomeMenu {
  public:
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Persistence::Progress> progress;
    Engine::Ref<Common::CoinInventory> coinInventory;
    Common::CoinFlowHooks coinFlow;
    // The level starter moves on to the next level.
    Tolvik::Data::Events::Callback changeToNextLevel;
    // The rating menu, when it wants to come after this level: opens it (it moves on to the
    // next level itself) and answers true. Unset: never.
    std::function<bool(const Tolvik::Levels::Core::LevelId& level)> showRatingInstead;

    void Awake() override;

    void NextLevelClicked();
    void Proceed();

  protected:
    ProceedMenu() = default;
};

}  // namespace Game::UI::Proceed
