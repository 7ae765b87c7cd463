// The themes record: any text either reads as themes whose default and every range's theme
// exist, with ranges in rising order and values in their ranges, or fails with AssetFormatError.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "app/ThemeLooks.h"
#include "board/AssetFormatError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    App::ThemeLooks looks;
    try {
        // Only AssetFormatError counts as a refusal. Any other exception leaves the function and
        // is reported as a crash.
        looks = App::ReadThemeLooks(std::string(Fuzz::Text(data, size)), "fuzz");
    } catch (const Game::Assets::AssetFormatError&) {
        return 0;
    }
    Fuzz::Check(looks.background.uCount >= 1 && looks.background.vCount >= 1, "a picture grid");
    Fuzz::Check(!looks.themes.empty(), "at least one theme");
    Fuzz::Check(looks.Find(looks.defaultTheme) != nullptr, "the default theme exists");
    for (const App::ThemeLook& theme : looks.themes) {
        Fuzz::Check(!theme.name.empty() && !theme.backgroundSheet.empty(), "named", theme.name);
        // A count of 0 is accepted, but the size below must still be above 0 for such a theme.
        Fuzz::Check(theme.particles.count >= 0 && theme.particles.count <= 200, "a count in range",
                    theme.name);
        // The finite test is there for infinity, which would pass the comparison with 0; NaN fails
        // both.
        Fuzz::Check(std::isfinite(theme.particles.sizeUnits) && theme.particles.sizeUnits > 0.0f,
                    "a size above 0", theme.name);
    }
    for (const App::PackThemesLook& pack : looks.packs) {
        // Starts again at 0 for each pack, so a pack's first range must begin at level 1 or later.
        // The comparison is strict: ranges at 1, 5, 5 fail on the second 5, while a pack without
        // ranges passes.
        int last = 0;
        for (const App::ThemeRangeLook& range : pack.ranges) {
            Fuzz::Check(looks.Find(range.theme) != nullptr, "the range's theme exists",
                        range.theme);
            Fuzz::Check(range.levelNo > last, "ranges rise", std::to_string(range.levelNo));
            last = range.levelNo;
        }
    }
    return 0;
}
