#pragma once

#include <memory>
#include <vector>

#include "board/CharacterType.h"
#include "board/LegConfiguration.h"
#include "platform/Template.h"

namespace Game::Assets {

// The templates and leg configuration shared by everything that builds or plays moves. One
// for the game, immutable once loaded, held by std::shared_ptr<const SharedAssets>.
class SharedAssets {
  public:
    LegConfiguration lc;
    Engine::Template selectionTemplate;
    Engine::Template tutorialPointerTemplate;
    Engine::Template hintPointerTemplate;
    Engine::Template eggTemplate;
    Engine::Template hatchingEggTemplate;
    Engine::Template bounceParticles;
    Engine::Template retreatParticles;
    Engine::Template goalReachedParticles;
    Engine::Template undoParticles;
    Engine::Template levelCompletedParticles;
    // One creature template per CharacterType, indexed by the type's value (SNAIL first).
    std::vector<Engine::Template> characterTemplatesPerType;

    // Throws std::out_of_range "No creature template for type: " for a type without one.
    const Engine::Template& GetCharacterTemplate(Levels::CharacterType type) const;
};

using SharedAssetsPtr = std::shared_ptr<const SharedAssets>;

}  // namespace Game::Assets
