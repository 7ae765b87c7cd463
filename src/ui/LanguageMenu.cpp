// Choosing the language, and the way back to the settings.
#include "ui/LanguageMenu.h"

#include "localization/Language.h"
#include "localization/LanguageCache.h"
#include "platform/GameObject.h"
#include "ui/LanguageButton.h"
#include "ui/Menus.h"
#include "ui/SettingsMenu.h"

namespace Game::UI::LanguageSelect {

// Marks the language in use on the menu's buttons, once as the menu starts to open and again after
// each choice. A choice goes to the language cache first and the buttons are refreshed after it.
void LanguageMenu::TransitionInStarting() {
    RefreshLanguageButtons();
}

void LanguageMenu::RefreshLanguageButtons() {
    for (auto* button : GetComponentsInChildren<Tolvik::Utilities::Core::LanguageButton>(false)) {
        button->Refresh();
    }
}

void LanguageMenu::LanguageSelected(const Tolvik::Utilities::Core::LanguageButton& button) {
    Tolvik::Assets::Texts::Core::LanguageCache::ChangeSelectedLanguage(
        Tolvik::Utilities::Core::Language::ForEnum(button.language));
    // Every button is refreshed, not just the tapped one, because the previous language's button
    // has to lose its mark too.
    RefreshLanguageButtons();
}

void LanguageMenu::ReturnClicked() {
    menus->Transition<Settings::SettingsMenu>();
}

}  // namespace Game::UI::LanguageSelect
