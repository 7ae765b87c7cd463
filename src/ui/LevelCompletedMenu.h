// Opens after a level was completed, unless the pack was completed or a pack was unlocked: the
// coins a first completion earned, a compliment, the way on.
#pragma once

#include "ui/ProceedMenu.h"

namespace Engine {
class GameObject;
class RectTransform;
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
    // Without the earnings the card closes up: `earningsHeight` shorter, with no empty band
    // between the compliment and the way on.
    Engine::Ref<Engine::RectTransform> card;
    float earningsHeight = 0.0f;

    void Awake() override;

    void TransitionInStarting() override;
    void TransitionInDone() override;
    void TransitionOutDone() override;
    bool ShouldShowEarnings() const;

  private:
    float closedUpBy = 0.0f;
};

}  // namespace Game::UI::Proceed
