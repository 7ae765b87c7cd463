// Pressing the button of a hotkey.
#include "foundation/Hotkey.h"

#include "platform/Button.h"

namespace Tolvik::Debugging {

void Hotkey::Update(float) {
    if (key == Engine::KeyCode::NONE || !GetInput().GetKeyDown(key)) {
        return;
    }
    if (auto* button = GetComponent<Engine::Button>()) {
        button->Press();
    }
}

}  // namespace Tolvik::Debugging
