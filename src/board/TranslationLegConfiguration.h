#pragma once

#include <memory>

#include "board/LegType.h"
#include "foundation/EditorCurve.h"

namespace Game::Characters {
class Creature;
}
namespace Game::Moves::Animations {
class TranslationLegAnimation;
}

namespace Game::Moves::Configuration {

// A leg that moves a creature or egg between two cells along curves.
class TranslationLegConfiguration {
  public:
    Core::LegType type = Core::LegType::WALK;
    // Fraction of the way from the from cell to the to cell, unclamped; no keys: x and z stay.
    Tolvik::Data::Curves::Core::EditorCurve translationXz;
    // Absolute height; no keys: y stays.
    Tolvik::Data::Curves::Core::EditorCurve translationY;

    // A new animation bound to this configuration, which must outlive it. Defined in moves/
    // with the animation: this record is read below the moves layer, which alone animates.
    std::unique_ptr<Animations::TranslationLegAnimation> Animate(
        Characters::Creature& creature) const;
};

}  // namespace Game::Moves::Configuration
