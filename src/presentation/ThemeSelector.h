#pragma once

#include <vector>

#include "board/LevelId.h"
#include "board/Theme.h"
#include "platform/Component.h"

namespace Game::Levels {

// The theme of the levels of one pack up to and including levelNo.
struct ThemeRange {
    int levelNo = 0;
    Assets::Theme theme;
};

// The themes of one pack, ranges ordered by ascending levelNo.
struct PackThemeConfiguration {
    int packNo = 0;
    std::vector<ThemeRange> ranges;
};

// Chooses the look of a level by its pack and level number.
class ThemeSelector : public Engine::Component {
  public:
    Assets::Theme defaultTheme;
    std::vector<PackThemeConfiguration> packThemeConfigurations;

    // The first range of the level's pack that reaches its number; defaultTheme for a pack
    // without configuration or a level beyond its last range.
    const Assets::Theme& SelectTheme(const Tolvik::Levels::Core::LevelId& levelId) const;
};

}  // namespace Game::Levels
