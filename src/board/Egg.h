#pragma once

#include <memory>

#include "board/CharacterType.h"
#include "board/Creature.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
}
namespace Game::Assets {
class SharedAssets;
}

namespace Game::Characters {

class Character;

// An egg on the board. Its fields are set by the board builder when the egg is placed. It
// cannot move by itself: it blocks walkers, can be pushed, and hatches when a creature comes
// down on it from the air.
class Egg : public Creature {
  public:
    // The kind of creature that hatches.
    Levels::CharacterType characterType = Levels::CharacterType::SNAIL;
    // The container under which the hatched creature is created.
    Engine::Ref<Engine::GameObject> charactersParent;
    // Gives the creature template for characterType.
    std::shared_ptr<const Assets::SharedAssets> a;

    Levels::CharacterType GetCharacterType() const { return characterType; }

    // Turns the egg by a random whole number of degrees about the vertical axis, so that eggs
    // do not all look alike.
    void Awake() override;

    // Creates the hatching creature under charactersParent, at the egg's position, with a
    // random facing and scale zero; the hatch leg grows it. Throws std::logic_error when the
    // egg has no shared assets or the template has no Character.
    Character* InstantiateCharacter();
};

}  // namespace Game::Characters
