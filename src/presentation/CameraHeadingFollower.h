// Keeps an object turned the way the camera looks, about the vertical axis only.
#pragma once

#include "platform/Component.h"

namespace Game::Cameras {

// On a part that must be seen from the same side whatever its parent's turn: a guidance
// pointer's hand is turned to the move's axis, but shows its back to the player.
class CameraHeadingFollower : public Engine::Component {
  public:
    void Start() override { Follow(); }
    void Update(float dt) override;

    // Turns the object to the main camera's heading now; north without a camera.
    void Follow();
};

}  // namespace Game::Cameras
