// A text widget that shows a text in the current language and follows a change of language on
// the next frame: the base of the fixed and the template texts.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Text;
}
namespace Tolvik::Utilities::Core {
class Language;
}

namespace Tolvik::Assets::Texts::Components {

// On the text widget's object.
class SimpleText : public Engine::Component {
  public:
    using Language = Tolvik::Utilities::Core::Language;

    // Takes the widget and shows the current language's text.
    void Awake() override;
    void Update(float dt) override;

    // Shows the language's text, with that language's glyphs, and re-centres the groups
    // around it.
    void SetText(const Language& language);
    const Language* GetCurrentLanguage() const { return currentLanguage; }
    Engine::Text* GetText() const { return text.Get(); }

  protected:
    virtual void SetSpecificText(Engine::Text& widget, const Language& language) = 0;

  private:
    Engine::Ref<Engine::Text> text;
    const Language* currentLanguage = nullptr;
};

}  // namespace Tolvik::Assets::Texts::Components
