/*
 * Plays the hatching leg: the first Apply swaps the egg for the breaking shell, and each Apply
 * sets the new creature's size from the configured curve. The configuration record builds the
 * animation in Animate and is then held by reference, so it must outlive the animation.
 */
#include "moves/HatchLegAnimation.h"

#include "board/Character.h"
#include "board/Egg.h"
#include "board/HatchLegConfiguration.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "platform/Scene.h"

namespace Game::Moves::Animations {

HatchLegAnimation::HatchLegAnimation(const Configuration::HatchLegConfiguration& cfg,
                                     Characters::Egg& egg, Characters::Character& character)
    : cfg(cfg), egg(&egg), character(&character) {}

Core::LegType HatchLegAnimation::Type() const {
    return cfg.legType;
}

void HatchLegAnimation::Apply(Slots::Slot&, Slots::Slot&, float progress,
                              const Assets::SharedAssets& a) {
    // The one-time work hangs on this flag and not on a progress of 0, because a long frame can
    // make the first call arrive at progress 1.
    if (!started) {
        if (Characters::Egg* shell = egg.Get()) {
            // The egg stays in the scene, hidden, so that undo can show it again.
            shell->transform().SetLocalScale(glm::vec3(0.0f));
            if (a.hatchingEggTemplate) {
                shell->GetScene().Instantiate(a.hatchingEggTemplate, nullptr,
                                              shell->transform().Position(),
                                              shell->transform().Rotation());
            }
        }
        started = true;
    }
    // Egg and creature are looked up separately, so when one of them is gone the other is still
    // posed.
    if (Characters::Character* hatchling = character.Get()) {
        hatchling->transform().SetLocalScale(glm::vec3(cfg.characterScale.Evaluate(progress)));
    }
}

}  // namespace Game::Moves::Animations

namespace Game::Moves::Configuration {

// Defined with the animation it makes; the record itself lives in board/.
std::unique_ptr<Animations::HatchLegAnimation> HatchLegConfiguration::Animate(
    Characters::Egg& egg, Characters::Character& character) const {
    return std::make_unique<Animations::HatchLegAnimation>(*this, egg, character);
}

}  // namespace Game::Moves::Configuration
