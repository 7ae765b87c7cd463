// The picture of a switch's state.
#include "ui/SpriteEnabledIndicator.h"

#include "foundation/Enableable.h"
#include "platform/Image.h"

namespace Tolvik::UI::State {

void SpriteEnabledIndicator::Refresh() {
    auto* image = GetComponent<Engine::Image>();
    const Enableable* source = enableable.Get();
    if (image != nullptr && source != nullptr) {
        image->sprite = source->IsEnabled() ? enabledSprite : disabledSprite;
    }
}

}  // namespace Tolvik::UI::State
