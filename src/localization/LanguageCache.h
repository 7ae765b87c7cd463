// The language of the process: the player's choice, else the system language, read once.
#pragma once

#include "platform/Ref.h"
#include "platform/SystemLanguage.h"

namespace Tolvik::Utilities::Core {
class Language;
}
namespace Tolvik::Debugging {
class LanguageOverride;
}

namespace Tolvik::Assets::Texts::Core {

class LanguageCache {
  public:
    using Language = Tolvik::Utilities::Core::Language;

    // The current language. The first call reads the override, the preference
    // "tolvik_language" and the system language; later calls only compare a few fields, so every
    // text may ask every frame.
    static const Language& GetLanguage();
    // Stores the choice under "tolvik_language", saves the preferences at once, and makes it the
    // current language; every text follows on its next frame.
    static void ChangeSelectedLanguage(const Language& newLanguage);
    // The language of this run only (burrow --lang): it wins over the stored choice and the
    // system language until the player chooses one; nothing is stored.
    static void SelectForThisRun(const Language& language);
    // Forgets everything, as at the start of the process (tests; a new set of services).
    static void Reset();

    static bool IsInitialized() { return initialized; }

  private:
    static void Initialize();

    static inline Engine::Ref<Tolvik::Debugging::LanguageOverride> languageOverride;
    static inline const Language* selectedLanguage = nullptr;
    static inline Engine::SystemLanguage systemLanguage = Engine::SystemLanguage::ENGLISH;
    static inline bool initialized = false;
    static inline const Language* runLanguage = nullptr;
};

}  // namespace Tolvik::Assets::Texts::Core
