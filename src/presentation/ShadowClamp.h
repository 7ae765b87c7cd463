// Keeps a creature's shadow on the ground while the creature is above it.
#pragma once

#include "platform/Component.h"

namespace Game::Characters {

// On the shadow object, a child of the creature. Every frame the shadow's world height becomes
// the lower of its creature's height and the board's (0): it stays on the board while the
// creature walks, flies or jumps, and sinks with it when it falls below the board.
class ShadowClamp : public Engine::Component {
  public:
    void Update(float dt) override;
};

}  // namespace Game::Characters
