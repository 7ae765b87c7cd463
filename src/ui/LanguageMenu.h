// The language menu: the thirteen languages, each named in its own script.
#pragma once

#include "ui/Menu.h"

namespace Game::UI::LanguageSelect {

// Finds its language buttons among its children; a choice keeps the menu open.
class LanguageMenu : public Tolvik::UI::Core::Menu {
  public:
    void TransitionInStarting() override;
    // Every language button on an active object marks whether it is the language in use.
    void RefreshLanguageButtons();
    void ReturnClicked();
};

}  // namespace Game::UI::LanguageSelect
