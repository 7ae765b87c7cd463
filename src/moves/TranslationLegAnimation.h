#pragma once

#include "moves/LegAnimation.h"
#include "platform/Ref.h"

namespace Game::Characters {
class Creature;
}
namespace Game::Moves::Configuration {
class TranslationLegConfiguration;
}

namespace Game::Moves::Animations {

// Moves a creature or egg between two cells along the curves of its configuration; falls
// shrink with height, and a bounce off a character makes it react once.
class TranslationLegAnimation final : public LegAnimation {
  public:
    TranslationLegAnimation(const Configuration::TranslationLegConfiguration& cfg,
                            Characters::Creature& creature);

    void Apply(Slots::Slot& from, Slots::Slot& to, float progress,
               const Assets::SharedAssets& a) override;
    Core::LegType Type() const override;

    Characters::Creature* GetCreature() const { return creature.Get(); }
    const Configuration::TranslationLegConfiguration& GetConfiguration() const { return cfg; }

  private:
    const Configuration::TranslationLegConfiguration& cfg;
    Engine::Ref<Characters::Creature> creature;
    bool started = false;
};

}  // namespace Game::Moves::Animations
