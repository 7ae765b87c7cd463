// The base of every screen: shown over the veil or not, with its own veil colour and the
// button that the back key presses.
#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Button;
}

namespace Tolvik::UI::Core {

class Menus;

// Exactly one menu is current; the menu controller switches between them and tells each one
// through the transition hooks. Every menu rests at local position zero, scale one and no
// rotation under the canvas; transitions move it away from that pose and back.
class Menu : public Engine::Component {
  public:
    Engine::Ref<Menus> menus;
    // Shown over the veil.
    bool veil = false;
    bool hasCustomVeilColor = false;
    Engine::Color customVeilColor{0.0f, 0.0f, 0.0f, 0.0f};
    // The button the back key presses; none: the back key does nothing here.
    Engine::Ref<Engine::Button> optionalBackButton;

    // After this menu's object has been activated for a transition towards it.
    virtual void TransitionInStarting() {}
    virtual void TransitionInDone() {}
    virtual void TransitionOutStarting() {}
    // Just before this menu's object is deactivated.
    virtual void TransitionOutDone() {}
    // The back key while this menu is current and no transition runs: the back button's
    // click, as a tap would give it, when the button takes taps.
    virtual void BackButtonPressed();

    void SetMenus(Menus& value);
    // Every button on an active object of the menu takes taps, or none does; a switched-off
    // DisableableButton stays off.
    void SetAllButtonsEnabled(bool enabled);
    static void SetButtonEnabled(Engine::Button& button, bool enabled);
    // What SetAllButtonsEnabled last asked for.
    bool AllButtonsEnabled() const { return allButtonsEnabled; }

  private:
    bool allButtonsEnabled = true;
};

}  // namespace Tolvik::UI::Core
