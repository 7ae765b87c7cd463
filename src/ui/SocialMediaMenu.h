// The panel of social-network buttons that the main menu folds open and shut.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tolvik::UI::State {
class TransitionButton;
}

namespace Game::UI::Main {

// A plain component inside the main menu: its buttons animate in and out together.
class SocialMediaMenu : public Engine::Component {
  public:
    bool visible = false;
    // One per network that has a page, each wired to the main menu's handler for it.
    std::vector<Engine::Ref<Tolvik::UI::State::TransitionButton>> buttons;

    // Closed without animation.
    void HideInstantly();
    void ToggleAnimating();
    // Hidden buttons take no taps.
    void SetButtonsVisibleAnimating(bool shown);
};

}  // namespace Game::UI::Main
