// The editor data of the screens around play (config/screens.json): the rating request's
// levels, the level selector's pages and the level buttons' colours, the loader's wait.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/LevelId.h"
#include "platform/Color.h"

namespace Engine {
class ResourceFolder;
}

namespace App {

struct ScreensConfiguration {
    static constexpr const char* RESOURCE_PATH = "config/screens.json";

    std::vector<Tolvik::Levels::Core::LevelId> rateRequestAfterLevels;
    int selectorRows = 3;
    int selectorColumns = 4;
    float levelButtonSize = 160.0f;
    float levelSpacingX = 200.0f;
    float levelSpacingY = 185.0f;
    float visibilityMargin = 100.0f;
    float movementThreshold = 24.0f;
    float pageSlideSeconds = 0.28f;
    Engine::Color completedBackgroundMultiplier{0.78f, 0.78f, 0.78f, 1.0f};
    Engine::Color unlockedBackground{1.0f, 0.97f, 0.92f, 1.0f};
    Engine::Color unlockedEdgeMultiplier{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color lockedBackground{0.29f, 0.37f, 0.32f, 1.0f};
    Engine::Color lockedText{0.56f, 0.64f, 0.59f, 1.0f};
    Engine::Color unlockableBackground{0.18f, 0.30f, 0.24f, 1.0f};
    Engine::Color currentEdge{1.0f, 0.82f, 0.29f, 1.0f};
    Engine::Color pressedBackground{0.0f, 0.0f, 0.0f, 1.0f};
    float pressedBackgroundIntensity = 0.25f;
    float loaderDelaySeconds = 0.0f;

    // Throws std::runtime_error "<source>: <problem>" naming the key.
    static ScreensConfiguration FromJson(std::string_view text, const std::string& source);
    // The shipped record, or the defaults when the resource folder has none.
    static ScreensConfiguration Load(const Engine::ResourceFolder& resources);
};

}  // namespace App
