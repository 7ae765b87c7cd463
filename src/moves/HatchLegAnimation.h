#pragma once

#include "moves/LegAnimation.h"
#include "platform/Ref.h"

namespace Game::Characters {
class Character;
class Egg;
}  // namespace Game::Characters
namespace Game::Moves::Configuration {
class HatchLegConfiguration;
}

namespace Game::Moves::Animations {

// Hides the egg and shows the breaking shell once, then grows the hatching creature.
class HatchLegAnimation final : public LegAnimation {
  public:
    HatchLegAnimation(const Configuration::HatchLegConfiguration& cfg, Characters::Egg& egg,
                      Characters::Character& character);

    void Apply(Slots::Slot& from, Slots::Slot& to, float progress,
               const Assets::SharedAssets& a) override;
    Core::LegType Type() const override;

  private:
    const Configuration::HatchLegConfiguration& cfg;
    Engine::Ref<Characters::Egg> egg;
    Engine::Ref<Characters::Character> character;
    bool started = false;
};

}  // namespace Game::Moves::Animations
