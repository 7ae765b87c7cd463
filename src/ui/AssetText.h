// A fixed text: a localized text asset, or a number shown as it is in every language.
#pragma once

#include <memory>

#include "ui/SimpleText.h"

namespace Tolvik::Assets::Core {
class StringableAsset;
}

namespace Tolvik::Assets::Texts::Components {

class AssetText : public SimpleText {
  public:
    std::shared_ptr<const Tolvik::Assets::Core::StringableAsset> asset;

    void Awake() override;

  protected:
    void SetSpecificText(Engine::Text& widget, const Language& language) override;
};

}  // namespace Tolvik::Assets::Texts::Components
