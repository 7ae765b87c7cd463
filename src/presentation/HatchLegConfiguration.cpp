/*
 * Builds the animation that plays a hatch leg from this configuration, the egg and the character,
 * handing its ownership to the caller.
 */
#include "board/HatchLegConfiguration.h"

#include "moves/HatchLegAnimation.h"

namespace Game::Moves::Configuration {

std::unique_ptr<Animations::HatchLegAnimation> HatchLegConfiguration::Animate(
    Characters::Egg& egg, Characters::Character& character) const {
    return std::make_unique<Animations::HatchLegAnimation>(*this, egg, character);
}

}  // namespace Game::Moves::Configuration
