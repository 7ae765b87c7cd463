// Decides the current language once, and remembers the player's choice.
#include "localization/LanguageCache.h"

#include "foundation/PrefConstants.h"
#include "localization/Language.h"
#include "localization/LanguageOverride.h"
#include "platform/Services.h"

namespace Tolvik::Assets::Texts::Core {

using Tolvik::Constants::PrefConstants;
using Tolvik::Utilities::Core::Language;

// Decides which language texts appear in and keeps the inputs to that decision in static fields.
// Initialize gathers them once: the scene override, the stored code, the language for this run and
// the system language. GetLanguage ranks them on each call, with an enabled override first, then
// the selected language, then the system language.
void LanguageCache::Initialize() {
    const Engine::Services& services = Engine::Services::Current();
    languageOverride = Tolvik::Debugging::LanguageOverride::Get();
    // A code that no language has is ignored, and the system language applies.
    const std::string stored = services.preferences->GetString(PrefConstants::KEY_LANGUAGE, "");
    if (!stored.empty()) {
        selectedLanguage = Language::ForIsoCode(stored);
    }
    // Must follow the stored code to win over it: a stored "sv" with German chosen for this run
    // selects German.
    if (runLanguage != nullptr) {
        selectedLanguage = runLanguage;
    }
    systemLanguage = services.systemLanguage->GetSystemLanguage();
    initialized = true;
}

const Language& LanguageCache::GetLanguage() {
    if (!initialized) {
        Initialize();
    }
    // IsEnabled is asked on each call, so switching the override found by Initialize on or off
    // takes effect at once.
    if (const auto* forced = languageOverride.Get(); forced != nullptr && forced->IsEnabled()) {
        return forced->GetLanguage();
    }
    if (selectedLanguage != nullptr) {
        return *selectedLanguage;
    }
    return Language::ForSystemLanguage(systemLanguage);
}

void LanguageCache::ChangeSelectedLanguage(const Language& newLanguage) {
    if (!initialized) {
        Initialize();  // so that a later first GetLanguage cannot read the choice back over it
    }
    Engine::PreferenceStore& preferences = *Engine::Services::Current().preferences;
    preferences.SetString(PrefConstants::KEY_LANGUAGE, newLanguage.isoCode);
    preferences.Save();
    selectedLanguage = &newLanguage;
}

void LanguageCache::SelectForThisRun(const Language& language) {
    runLanguage = &language;
    // Before initialization, setting runLanguage is enough, since Initialize copies it into
    // selectedLanguage.
    if (initialized) {
        selectedLanguage = &language;
    }
}

void LanguageCache::Reset() {
    languageOverride.Reset();
    selectedLanguage = nullptr;
    systemLanguage = Engine::SystemLanguage::ENGLISH;
    initialized = false;
    runLanguage = nullptr;
}

}  // namespace Tolvik::Assets::Texts::Core
