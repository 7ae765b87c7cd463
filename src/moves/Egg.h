#pragma once

#include <memory>

#include "board/CharacterType.h"
#include "moves/Creature.h"
#include "platform/Ref.h"

namespace Engine {
class GameObject;
}
namespace Game::Assets {
class SharedAssets;
}

namespace Game::Characters {

// An egg on the board. Its fields are set by the board builder when the egg is placed.
class Egg : public Creature {
  public:
    // The kind of creature that hatches.
    Levels::CharacterType characterType = Levels::CharacterType::SNAIL;
    // The container under which the hatched creature is created.
    Engine::Ref<Engine::GameObject> charactersParent;
    // Gives the creature template for characterType.
    std::shared_ptr<const Assets::SharedAssets> a;

    Levels::CharacterType GetCharacterType() const { return characterType; }
};

}  // namespace Game::Characters
