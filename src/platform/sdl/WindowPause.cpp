// The window's pause: minimised or unfocused, reported once per change.
#include "platform/sdl/WindowPause.h"

namespace Engine::Sdl {

std::optional<bool> WindowPause::Minimised(bool value) {
    minimised = value;
    return Settle();
}

std::optional<bool> WindowPause::Focused(bool focused) {
    unfocused = !focused;
    return Settle();
}

std::optional<bool> WindowPause::Settle() {
    const bool now = minimised || unfocused;
    if (now == paused) {
        return std::nullopt;
    }
    paused = now;
    return paused;
}

}  // namespace Engine::Sdl
