/*
 * Builds the animation that plays a translation leg from this configuration and the creature,
 * handing its ownership to the caller.
 */
#include "board/TranslationLegConfiguration.h"

#include "moves/TranslationLegAnimation.h"

namespace Game::Moves::Configuration {

std::unique_ptr<Animations::TranslationLegAnimation> TranslationLegConfiguration::Animate(
    Characters::Creature& creature) const {
    return std::make_unique<Animations::TranslationLegAnimation>(*this, creature);
}

}  // namespace Game::Moves::Configuration
