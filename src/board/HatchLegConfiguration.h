#pragma once

#include <memory>

#include "board/LegType.h"
#include "foundation/EditorCurve.h"

namespace Game::Characters {
class Character;
class Egg;
}  // namespace Game::Characters
namespace Game::Moves::Animations {
class HatchLegAnimation;
}

namespace Game::Moves::Configuration {

// An egg breaking open and its creature growing.
class HatchLegConfiguration {
  public:
    Core::LegType legType = Core::LegType::HATCH;
    // Uniform scale of the hatching creature.
    Tolvik::Data::Curves::Core::EditorCurve characterScale;
    // Seconds; the hatch leg's duration.
    float duration = 0.4f;

    // Defined in moves/ with the animation it makes: this record is read below the moves
    // layer, which alone builds animations.
    std::unique_ptr<Animations::HatchLegAnimation> Animate(Characters::Egg& egg,
                                                           Characters::Character& character) const;
};

}  // namespace Game::Moves::Configuration
