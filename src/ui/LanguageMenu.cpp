// Choosing the language, and the way back to the settings.
#include "ui/LanguageMenu.h"

#include "ui/Menus.h"
#include "ui/SettingsMenu.h"

namespace Game::UI::LanguageSelect {

void LanguageMenu::TransitionInStarting() {
    RefreshLanguageButtons();
}

void LanguageMenu::RefreshLanguageButtons() {}

void LanguageMenu::ReturnClicked() {
    menus->Transition<Settings::SettingsMenu>();
}

}  // namespace Game::UI::LanguageSelect
