// The language menu: the thirteen languages, each named in its own script.
#pragma once

#include "ui/Menu.h"

namespace Tolvik::Utilities::Core {
class LanguageButton;
}

namespace Game::UI::LanguageSelect {

// Finds its language buttons among its children; a choice keeps the menu open.
class LanguageMenu : public Tolvik::UI::Core::Menu {
  public:
    void TransitionInStarting() override;
    // Every language button on an active object marks whether it is the language in use.
    void RefreshLanguageButtons();
    // The choice is stored at once; every text follows on the next frame.
    void LanguageSelected(const Tolvik::Utilities::Core::LanguageButton& button);
    void ReturnClicked();
};

}  // namespace Game::UI::LanguageSelect
