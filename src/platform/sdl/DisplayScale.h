// The scale a desktop asks programs to draw at (2 on a 200% screen), from the settings that X11
// desktops leave for their programs: the environment and the X resources.
#pragma once

#include <optional>
#include <string_view>

namespace Engine::Sdl {

// Scales outside this range are taken for mistakes and ignored.
inline constexpr float MIN_DESKTOP_SCALE = 0.5f;
inline constexpr float MAX_DESKTOP_SCALE = 4.0f;
// The dots per inch of a screen at 100%.
inline constexpr float BASE_DPI = 96.0f;

// Xft.dpi in the text of the X resources (the root window's RESOURCE_MANAGER, as `xrdb -query`
// prints it), divided by 96; nullopt when it is missing or not a usable number.
std::optional<float> XftDpiScale(std::string_view resources);

// GDK_SCALE (a whole number), else QT_SCALE_FACTOR (a decimal), as set for the program; either
// may be null. nullopt when neither gives a usable scale.
std::optional<float> EnvironmentScale(const char* gdkScale, const char* qtScaleFactor);

// What the desktop asks for: the environment first, as it is set for this program, then the
// X resources; 1 when nothing says.
float DesktopScale(const char* gdkScale, const char* qtScaleFactor,
                   std::optional<std::string_view> resources);

}  // namespace Engine::Sdl
