#pragma once

#include <memory>

#include "board/LegType.h"
#include "foundation/EditorCurve.h"

namespace Engine {
class GameObject;
}
namespace Game::Characters {
class Character;
}
namespace Game::Moves::Animations {
class CrawlLegAnimation;
}

namespace Game::Moves::Configuration {

// A creature crawling past a wall: it moves, squeezes its height and moves the wall's body.
class CrawlLegConfiguration {
  public:
    Core::LegType type = Core::LegType::CRAWL;
    // Fraction of the way from the from cell to the to cell, unclamped; always evaluated.
    Tolvik::Data::Curves::Core::EditorCurve translationXz;
    // The creature's local scale on y.
    Tolvik::Data::Curves::Core::EditorCurve scaleY;
    // The wall body's local height.
    Tolvik::Data::Curves::Core::EditorCurve wallTranslationY;

    // Defined in moves/ with the animation it makes: this record is read below the moves
    // layer, which alone builds animations.
    std::unique_ptr<Animations::CrawlLegAnimation> Animate(Characters::Character& character,
                                                           Engine::GameObject& wall) const;
};

}  // namespace Game::Moves::Configuration
