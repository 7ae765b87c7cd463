// A text that steps through a list of localized texts in one of the series' orders (the
// compliments of the level-completed menu), in the current language.
#pragma once

#include <memory>
#include <vector>

#include "foundation/Series.h"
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
class SeriesText : public Engine::Component {
  public:
    using Language = Tolvik::Utilities::Core::Language;
    using Asset = Tolvik::Assets::Texts::Core::LocalizedTextAsset;

    std::vector<std::shared_ptr<const Asset>> texts;
    Data::Core::SeriesType seriesType = Data::Core::SeriesType::SEQUENTIAL;

    // Makes the series and shows its first text.
    void Awake() override;
    void Update(float dt) override;

    // The series' next text, in the current language.
    void Next();
    void SetTextForLanguage(const Language& language);

    const Asset* GetCurrentText() const { return currentText.get(); }
    const Language* GetCurrentLanguage() const { return currentLanguage; }
    Engine::Text* GetText() const { return text.Get(); }

  private:
    Engine::Ref<Engine::Text> text;
    std::unique_ptr<Data::Core::Series> series;
    std::shared_ptr<const Asset> currentText;
    const Language* currentLanguage = nullptr;
};

}  // namespace Tolvik::Assets::Texts::Components
