// A button the game can switch off; it stays off through menu transitions.
#pragma once

#include "platform/Component.h"

namespace Engine {
class Button;
}

namespace Tolvik::UI::State {

// On the button widget's object. The menu stack consults isEnabled when it turns a menu's
// buttons back on after a transition.
class DisableableButton : public Engine::Component {
  public:
    // Its editor value is the initial state.
    bool isEnabled = true;

    void Awake() override { SetUp(); }
    // The set-up at creation: the button takes taps when enabled.
    virtual void SetUp();
    void SetEnabled(bool enabled);

  protected:
    Engine::Button* GetButton() const;
};

}  // namespace Tolvik::UI::State
