// The settings' switches, the way to the languages, the pages, and the way back.
#include "ui/SettingsMenu.h"

#include "foundation/Fx.h"
#include "foundation/Music.h"
#include "platform/Services.h"
#include "services/External.h"
#include "ui/ColorEnabledIndicator.h"
#include "ui/LanguageMenu.h"
#include "ui/MainMenu.h"
#include "ui/Menus.h"
#include "ui/SpriteEnabledIndicator.h"

namespace Game::UI::Settings {

void SettingsMenu::Awake() {
    RequireWired(fx.IsAlive(), "SettingsMenu", "the Fx switch");
    RequireWired(music.IsAlive(), "SettingsMenu", "the Music switch");
    RequireWired(external.IsAlive(), "SettingsMenu", "the External links");
}

void SettingsMenu::TransitionInStarting() {
    RefreshEnabledIndicators();
}

void SettingsMenu::RefreshEnabledIndicators() {
    for (const auto& indicator : enabledIndicators) {
        if (auto* live = indicator.Get()) {
            live->Refresh();
        }
    }
    for (const auto& indicator : spriteIndicators) {
        if (auto* live = indicator.Get()) {
            live->Refresh();
        }
    }
}

void SettingsMenu::ToggleFxClicked() {
    fx->ToggleEnabled();
    RefreshEnabledIndicators();
}

void SettingsMenu::ToggleMusicClicked() {
    music->ToggleEnabled();
    RefreshEnabledIndicators();
}

void SettingsMenu::LanguageClicked() {
    menus->Transition<LanguageSelect::LanguageMenu>();
}

void SettingsMenu::WebsiteClicked() {
    external->OpenWebsite();
}

void SettingsMenu::PrivacyPolicyClicked() {
    external->OpenPrivacyPolicy();
}

void SettingsMenu::ReturnClicked() {
    Engine::Services::Current().preferences->Save();
    menus->Transition<Main::MainMenu>();
}

}  // namespace Game::UI::Settings
