// Shows a switch's state by its picture too: a speaker with or without sound waves.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace Tolvik::UI::State {

class Enableable;

// On an image; refreshed by its owner beside the colour indicator.
class SpriteEnabledIndicator : public Engine::Component {
  public:
    Engine::Ref<Enableable> enableable;
    std::string enabledSprite;
    std::string disabledSprite;

    void Refresh();
};

}  // namespace Tolvik::UI::State
