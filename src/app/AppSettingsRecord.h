// The run's settings as an asset record (config/app-settings.json), and the object that
// carries them into the scene.
#pragma once

#include <string>
#include <string_view>

#include "platform/Template.h"

namespace Engine {
class ResourceFolder;
class Scene;
}  // namespace Engine

namespace App {

struct AppSettingsRecord {
    static constexpr const char* RECORD = "config/app-settings.json";

    int fps = 60;
    int idleFps = 30;
    float maxDeltaTimeSeconds = 0.1f;
    bool multiTouch = true;
    bool keepScreenAwake = false;

    // Throws Game::Assets::AssetFormatError "<source>: <field>: <problem>" for text that is not
    // a JSON object, an unknown field, a value of the wrong type, frame rates outside 1 to 1000,
    // an idle rate above the frame rate and a frame-time limit outside 0 (no limit) to 1 s. A
    // record may leave out any field, which keeps its default.
    static AppSettingsRecord Parse(std::string_view text, const std::string& source);
};

// "App Settings": an object with the AppSettings component set from the record. The loader
// scene instantiates it once per run; later copies remove themselves.
Engine::Template AppSettingsTemplate(const AppSettingsRecord& record);

// Reads the record (the defaults where the resources have none) and instantiates its object
// in the scene; the first such object of the run applies it.
void CreateAppSettings(Engine::Scene& scene, const Engine::ResourceFolder& resources);

}  // namespace App
