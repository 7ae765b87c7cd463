// Keeps the background picture filling the camera's view, far behind the board.
#pragma once

#include "platform/Component.h"

namespace Game::Levels {

// On the background, a quad that is a child of the camera. Every frame it stands
// `distanceUnits` in front of the camera, facing it, with its north edge up, and is scaled
// alike on both sides just enough to cover the view on the screen's current shape (plus a
// margin): the picture keeps its shape and the screen crops it, so its edges are never seen.
class BackgroundFit : public Engine::Component {
  public:
    float distanceUnits = 40.0f;
    // A share of the side added, so that rounding never shows an edge.
    float margin = 0.04f;

    void Start() override { Fit(); }
    void Update(float /*dt*/) override { Fit(); }
    void Fit();
};

}  // namespace Game::Levels
