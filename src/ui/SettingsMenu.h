// The settings: sound, music, the language, the website and the privacy policy.
#pragma once

#include <vector>

#include "platform/Ref.h"
#include "ui/Menu.h"

namespace Tolvik::Audio {
class Fx;
class Music;
}  // namespace Tolvik::Audio
namespace Tolvik::Externals {
class External;
}
namespace Tolvik::UI::State {
class ColorEnabledIndicator;
class SpriteEnabledIndicator;
}  // namespace Tolvik::UI::State

namespace Game::UI::Settings {

// Reached from the main menu only, and back there without refreshing it.
class SettingsMenu : public Tolvik::UI::Core::Menu {
  public:
    Engine::Ref<Tolvik::Audio::Fx> fx;
    Engine::Ref<Tolvik::Audio::Music> music;
    std::vector<Engine::Ref<Tolvik::UI::State::ColorEnabledIndicator>> enabledIndicators;
    // The switches' pictures, refreshed after their colours.
    std::vector<Engine::Ref<Tolvik::UI::State::SpriteEnabledIndicator>> spriteIndicators;
    Engine::Ref<Tolvik::Externals::External> external;

    void Awake() override;
    void TransitionInStarting() override;

    void RefreshEnabledIndicators();
    void ToggleFxClicked();
    void ToggleMusicClicked();
    void LanguageClicked();
    void WebsiteClicked();
    void PrivacyPolicyClicked();
    // The preferences are written to storage at once, then back to the main menu.
    void ReturnClicked();
};

}  // namespace Game::UI::Settings
