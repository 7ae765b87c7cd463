/*
 * Finds a level's theme by its pack and then by the first range that reaches its number, returning
 * a reference into the component's own data.
 */
#include "presentation/ThemeSelector.h"

namespace Game::Levels {

const Assets::Theme& ThemeSelector::SelectTheme(
    const Tolvik::Levels::Core::LevelId& levelId) const {
    for (const PackThemeConfiguration& pack : packThemeConfigurations) {
        if (pack.packNo != levelId.packNo) {
            continue;
        }
        for (const ThemeRange& range : pack.ranges) {
            // With ranges up to 10 and 20, level 10 takes the first and level 11 the second.
            if (range.levelNo >= levelId.levelNo) {
                return range.theme;
            }
        }
        break;
    }
    return defaultTheme;
}

}  // namespace Game::Levels
