// The loader scene: the game's name and "Loading…" on the backdrop while the game scene is
// built behind it.
#pragma once

#include <functional>

namespace Engine {
class ResourceFolder;
class Scene;
}  // namespace Engine

namespace App {

inline constexpr const char* LOADER_SCENE_NAME = "Loader";

struct LoaderSceneSetup {
    // The scene to load, and how long to wait first (seconds).
    const char* sceneToLoad = "Game";
    float delay = 0.0f;
    // Made first in the loader scene, once per run: the app's settings (frame-rate caps).
    std::function<void(Engine::Scene&)> appSettings;
};

// Registers the loader scene and loads it at once.
void LoadLoaderScene(Engine::Scene& scene, const Engine::ResourceFolder& resources,
                     LoaderSceneSetup setup);

}  // namespace App
