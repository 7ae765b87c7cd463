// A key that presses a button, exactly as a tap would.
#pragma once

#include "platform/Component.h"
#include "platform/Input.h"

namespace Tolvik::Debugging {

// On a button widget's object: a non-interactable button ignores its key as it would a tap.
class Hotkey : public Engine::Component {
  public:
    Engine::KeyCode key = Engine::KeyCode::NONE;

    void Update(float dt) override;
};

}  // namespace Tolvik::Debugging
