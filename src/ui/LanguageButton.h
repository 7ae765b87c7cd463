// A button of the language menu that shows whether its language is the current one.
#pragma once

#include "localization/LanguageEnum.h"
#include "platform/Color.h"
#include "platform/Component.h"

namespace Tolvik::Utilities::Core {

// On the button's object. The menu refreshes its buttons when it opens and after each choice.
class LanguageButton : public Engine::Component {
  public:
    LanguageEnum language = LanguageEnum::en;
    Engine::Color defaultColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};

    // The normal, highlighted and disabled tints: selectedColor for the current language,
    // defaultColor for the others; the other tints stay.
    void Refresh();
};

}  // namespace Tolvik::Utilities::Core
