// Opens after a level was completed, unless the pack was completed or a pack was unlocked: the
// coins a first completion earned, a compliment, the way on.
#pragma once

#include "ui/ProceedMenu.h"

namespace Engine {
class GameObject;
}
namespace Tolvik::Assets::Texts::Components {
class SeriesText;
}

namespace Game::UI::Proceed {

class LevelCompletedMenu : public ProceedMenu {
  public:
    // Shown only for a first completion.
    Engine::Ref<Engine::GameObject> earnedCoins;
    // The next compliment each time the menu is left.
    Engine::Ref<Tolvik::Assets::Texts::Components::SeriesText> levelCompletedCompliment;

    void Awake() override;

    void TransitionInStarting() override;
    void TransitionInDone() override;
    void TransitionOutDone() override;
    bool ShouldShowEarnings() const;
};

}  // namespace Game::UI::Proceed
