// Finds and applies the development language override.
#include "localization/LanguageOverride.h"

#include "foundation/PrefConstants.h"
#include "localization/Language.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace Tolvik::Debugging {

// Finds the override component by its tag in the active scene and turns its enum value into a
// language. Without an active scene or a tagged object there is no override, and GetLanguage
// throws through ForEnum for a value outside the table.
LanguageOverride* LanguageOverride::Get() {
    Engine::Scene* scene = Engine::Scene::Active();
    if (scene == nullptr) {
        return nullptr;
    }
    Engine::GameObject* object =
        scene->FindWithTag(Tolvik::Constants::TolvikTags::LANGUAGE_OVERRIDE);
    return object != nullptr ? object->GetComponent<LanguageOverride>() : nullptr;
}

bool LanguageOverride::IsEnabled() const {
    // Both must hold: the flag shared by the whole process and the one on this component.
    return developmentBuild && isEnabled;
}

const Tolvik::Utilities::Core::Language& LanguageOverride::GetLanguage() const {
    return Tolvik::Utilities::Core::Language::ForEnum(languageEnum);
}

}  // namespace Tolvik::Debugging
