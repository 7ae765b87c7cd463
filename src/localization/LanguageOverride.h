// A development aid that forces one language on a scene; the shipped game never applies it.
#pragma once

#include "localization/LanguageEnum.h"
#include "platform/Component.h"

namespace Tolvik::Utilities::Core {
class Language;
}

namespace Tolvik::Debugging {

class LanguageOverride : public Engine::Component {
  public:
    // The component on the scene object tagged "Language Override" in the active scene, or
    // nullptr.
    static LanguageOverride* Get();

    // False in the game: only a development build (developmentBuild) applies the override.
    bool IsEnabled() const;
    const Tolvik::Utilities::Core::Language& GetLanguage() const;

    bool isEnabled = false;
    LanguageEnum languageEnum = LanguageEnum::en;

    // Set by development tools only; the game leaves it false.
    static inline bool developmentBuild = false;
};

}  // namespace Tolvik::Debugging
