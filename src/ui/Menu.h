#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tolvik::UI::Core {

class Menus;

// Base of every screen. Exactly one menu is current; the menu controller switches between
// them and tells each one through the transition hooks.
class Menu : public Engine::Component {
  public:
    Engine::Ref<Menus> menus;
    // Shown over the veil.
    bool veil = false;

    virtual void TransitionInStarting() {}
    virtual void TransitionInDone() {}
    virtual void TransitionOutStarting() {}
    virtual void TransitionOutDone() {}
    virtual void BackButtonPressed() {}

    void SetMenus(Menus& value);
    // Every button of the menu takes taps, or none does. The buttons arrive with the widget
    // toolkit; until then the menu keeps the state for them.
    void SetAllButtonsEnabled(bool enabled) { allButtonsEnabled = enabled; }
    bool AllButtonsEnabled() const { return allButtonsEnabled; }

  private:
    bool allButtonsEnabled = true;
};

}  // namespace Tolvik::UI::Core
