#pragma once

// A button's click sound, played through the effects channel (silent while effects are off).

#include <functional>
#include <string>

#include "platform/Component.h"

namespace Tolvik::Audio {

class Fx;

// On a button's object. The button calls Trigger() on every click, through the listener
// that ClickListener() returns (the composition root adds it to the button's clicks).
class ButtonAudio : public Engine::Component {
  public:
    std::string clip;

    // Finds the effects channel: the Fx on the object tagged "Fx".
    void Awake() override;

    void Trigger();
    // A click listener for the button: calls Trigger() while this component exists, and
    // does nothing once it is gone.
    std::function<void()> ClickListener();

    Fx* GetFx() const { return fx.Get(); }

  private:
    Engine::Ref<Fx> fx;
};

}  // namespace Tolvik::Audio
