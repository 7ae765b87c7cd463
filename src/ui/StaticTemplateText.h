// A template that is the same in every language ("{0} / {1}"), filled with the texts that its
// values give in the current language (prices, counts, localized words).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/SimpleText.h"

namespace Tolvik::Assets::Core {
class StringableAsset;
}

namespace Tolvik::Assets::Texts::Components {

class StaticTemplateText : public SimpleText {
  public:
    // Not localized; composite formatting.
    std::string templateText;
    std::vector<std::shared_ptr<const Tolvik::Assets::Core::StringableAsset>> values;

    void Awake() override;

  protected:
    void SetSpecificText(Engine::Text& widget, const Language& language) override;
};

}  // namespace Tolvik::Assets::Texts::Components
