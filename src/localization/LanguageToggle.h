// Marks a scene object as the place of the language hotkeys; it has no behaviour.
#pragma once

#include "platform/Component.h"

namespace Tolvik::Utilities::Debugging {

// The keys live in the language table (Language::toggleKeyCode); the game never reads them.
class LanguageToggle : public Engine::Component {};

}  // namespace Tolvik::Utilities::Debugging
