// A localized template filled with values at run time (the level's title with its pack and
// level numbers); it shows nothing of its own until it has its values.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "localization/CompositeFormat.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Text;
}
namespace Tolvik::Utilities::Core {
class Language;
}
namespace Tolvik::Assets::Texts::Core {
class LocalizedTextAsset;
}

namespace Tolvik::Assets::Texts::Components {

// On the text widget's object.
class LocalizedTemplateText : public Engine::Component {
  public:
    using Language = Tolvik::Utilities::Core::Language;
    using Argument = Tolvik::Assets::Texts::Core::FormatArgument;

    std::shared_ptr<const Tolvik::Assets::Texts::Core::LocalizedTextAsset> localizedTemplate;

    void Awake() override;
    void Update(float dt) override;

    // Fills the template in the current language (once awake; values given while the scene is
    // built show when it wakes).
    void Populate(std::vector<Argument> values);
    void SetText(const Language& language);

    const std::optional<std::vector<Argument>>& GetArgs() const { return args; }
    const Language* GetCurrentLanguage() const { return currentLanguage; }
    Engine::Text* GetText() const { return text.Get(); }

  private:
    Engine::Ref<Engine::Text> text;
    std::optional<std::vector<Argument>> args;
    const Language* currentLanguage = nullptr;
};

}  // namespace Tolvik::Assets::Texts::Components
