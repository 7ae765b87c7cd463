#pragma once

// Something the player switches on and off, such as the sound effects or the music.

#include "platform/Component.h"

namespace Tolvik::UI::State {

class Enableable : public Engine::Component {
  public:
    virtual bool IsEnabled() const = 0;
    virtual void ToggleEnabled() = 0;
};

}  // namespace Tolvik::UI::State
