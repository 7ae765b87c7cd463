// Something the player switches on and off (the sound and music switches), shown by an
// indicator widget.
#pragma once

#include "platform/Component.h"

namespace Tolvik::UI::State {

class Enableable : public Engine::Component {
  public:
    virtual bool IsEnabled() const = 0;
    virtual void ToggleEnabled() = 0;
};

}  // namespace Tolvik::UI::State
