// Colours a widget by whether a switch (sound, music) is on.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tolvik::UI::State {

class Enableable;

// Refreshed by its owner when the switch may have changed, not every frame.
class ColorEnabledIndicator : public Engine::Component {
  public:
    Engine::Ref<Enableable> enableable;
    Engine::Color enabledColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color disabledColor{1.0f, 1.0f, 1.0f, 0.4f};

    void Refresh();
};

}  // namespace Tolvik::UI::State
