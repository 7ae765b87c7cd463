// What SDL does not tell about an X11 desktop: the X resources that carry its scale, and whether
// a window manager runs (without one, SDL's full screen never happens).
#pragma once

#include <optional>
#include <string>

namespace Engine::Sdl {

struct X11Desktop {
    // The root window's RESOURCE_MANAGER text; nullopt when it has none.
    std::optional<std::string> resources;
    // An EWMH window manager announces itself on the root window.
    bool windowManager = true;
};

// Asks the X server of DISPLAY; nullopt when it cannot be reached.
std::optional<X11Desktop> ReadX11Desktop();

}  // namespace Engine::Sdl
