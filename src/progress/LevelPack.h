#pragma once

#include "platform/Color.h"

namespace Game::Assets {

// One pack of levels; all values are editor data (assets/config/progress.json).
struct LevelPack {
    int number = 1;         // unique; the first pack is 1
    int levelCount = 0;     // levels 1..levelCount exist in the pack's folder
    int starsToUnlock = 0;  // completed levels over all packs that open the pack
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};          // RGBA where the pack is selected
    Engine::Color inactiveColor{0.5f, 0.5f, 0.5f, 1.0f};  // RGBA where open but not selected

    bool operator==(const LevelPack&) const = default;
};

}  // namespace Game::Assets
