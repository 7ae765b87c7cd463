// The social panel opening and closing.
#include "ui/SocialMediaMenu.h"

#include "ui/TransitionButton.h"

namespace Game::UI::Main {

void SocialMediaMenu::HideInstantly() {
    visible = false;
    for (const auto& button : buttons) {
        if (auto* live = button.Get()) {
            live->SetVisibleInstant(false);
        }
    }
}

void SocialMediaMenu::ToggleAnimating() {
    visible = !visible;
    SetButtonsVisibleAnimating(visible);
}

void SocialMediaMenu::SetButtonsVisibleAnimating(bool shown) {
    for (const auto& button : buttons) {
        if (auto* live = button.Get()) {
            live->SetVisibleAnimating(shown);
        }
    }
}

}  // namespace Game::UI::Main
