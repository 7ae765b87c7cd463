// Reading the desktop's scale from the environment and the X resources.
#include "platform/sdl/DisplayScale.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Engine::Sdl {

namespace {

// Blanks at both ends go, a carriage return among them, so text with CRLF line ends reads the
// same. The result is a view into the caller's text, not a copy; text of blanks alone gives an
// empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// A whole decimal number, or one with a fraction, and nothing else.
std::optional<float> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.empty()) {
        return std::nullopt;
    }
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use: "1.5x" gives 1.5 with ptr at the x,
    // so only ptr == end proves the whole text was a number. It also reads "inf" and "nan", which
    // isfinite turns away.
    if (error != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Both limits are themselves allowed: 0.5 and 4 pass, 4.5 becomes nullopt. An empty optional
// passes through as empty, so callers can hand over ParseNumber's result unchecked.
std::optional<float> Usable(std::optional<float> scale) {
    if (!scale || *scale < MIN_DESKTOP_SCALE || *scale > MAX_DESKTOP_SCALE) {
        return std::nullopt;
    }
    return scale;
}

}  // namespace

std::optional<float> XftDpiScale(std::string_view resources) {
    std::optional<float> dpi;
    while (!resources.empty()) {
        const auto newline = resources.find('\n');
        const std::string_view line = Trim(resources.substr(0, newline));
        // The text moves on before the line is looked at, so the `continue` below cannot meet the
        // same line again. A last line without a newline leaves the rest empty, which ends the
        // loop.
        resources =
            newline == std::string_view::npos ? std::string_view{} : resources.substr(newline + 1);
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || Trim(line.substr(0, colon)) != "Xft.dpi") {
            continue;
        }
        dpi = ParseNumber(line.substr(colon + 1));  // a later line wins, as in the resources
    }
    if (!dpi) {
        return std::nullopt;
    }
    // 144 dpi gives 144 / 96 = 1.5; 480 dpi gives 5, which Usable refuses.
    return Usable(*dpi / BASE_DPI);
}

std::optional<float> EnvironmentScale(const char* gdkScale, const char* qtScaleFactor) {
    if (gdkScale != nullptr) {
        const std::optional<float> value = ParseNumber(gdkScale);
        // A fraction such as 1.5 is not taken here, and the Qt value gets its turn.
        if (value && std::floor(*value) == *value) {
            if (const auto scale = Usable(value)) {
                return scale;
            }
        }
    }
    if (qtScaleFactor != nullptr) {
        if (const auto scale = Usable(ParseNumber(qtScaleFactor))) {
            return scale;
        }
    }
    return std::nullopt;
}

float DesktopScale(const char* gdkScale, const char* qtScaleFactor,
                   std::optional<std::string_view> resources) {
    if (const auto scale = EnvironmentScale(gdkScale, qtScaleFactor)) {
        return *scale;
    }
    if (resources) {
        if (const auto scale = XftDpiScale(*resources)) {
            return *scale;
        }
    }
    return 1.0f;
}

}  // namespace Engine::Sdl
