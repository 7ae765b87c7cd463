#pragma once

#include "platform/Component.h"

namespace Game::Characters {

// What a cell can hold: a creature (Character) or an egg (Egg).
class Creature : public Engine::Component {
  public:
    ~Creature() override = default;

  protected:
    Creature() = default;
};

}  // namespace Game::Characters
