// A scene for the menus' tests: the progress record on test services, the effects channel
// that records what it played, and a builder that runs Awake once everything is wired, as a
// scene load does.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "presentation/GameFx.h"
#include "progress/Progress.h"
#include "support/TestServices.h"

namespace TestSupport {

class MenuScene {
  public:
    // `build` adds the objects under test; it runs inside the scene load, after the progress
    // record and the effects channel exist.
    static constexpr const char* KEY = "00112233445566778899aabbccddeeff";

    // The player starts with `coins` (and a full stock of free hints).
    explicit MenuScene(std::function<void(MenuScene&, Engine::Scene&)> build, int coins = 0) {
        const auto key = Tolvik::Progress::ProgressKey::Parse(KEY);
        if (coins > 0) {
            const Game::Persistence::ProgressFile stored(
                Game::Persistence::LevelId(1, 1), {}, coins,
                Tolvik::Items::RegeneratingItemStatus(3, 0), false, false);
            services.services.dataFolder->WriteAll(
                Game::Persistence::Progress::MAIN_FILE_NAME,
                Game::Persistence::Progress::Io::Encode(stored, key));
        }
        scene.RegisterScene("menus", [this, build, key](Engine::Scene& s) {
            Game::Persistence::ProgressConfiguration configuration;
            Game::Assets::LevelPack first;
            first.levelCount = 5;
            Game::Assets::LevelPack second;
            second.number = 2;
            second.levelCount = 3;
            second.starsToUnlock = 3;
            configuration.levelPacks = {first, second};
            configuration.videoHints->capacity = 3;
            configuration.videoHints->regenerationIntervalSeconds = 3600;
            progress = s.CreateObject("Progress")
                           ->AddComponent<Game::Persistence::Progress>(configuration, key);
            Engine::GameObject& fxObject = *s.CreateObject("Fx");
            fxObject.SetTag("Fx");
            fxObject.AddComponent<Engine::AudioSource>();
            fx = fxObject.AddComponent<Game::Audio::GameFx>();
            build(*this, s);
        });
        scene.LoadScene("menus");
    }

    void Frames(int count, float seconds = 1.0f / 64.0f) {
        for (int i = 0; i < count; ++i) {
            scene.Frame(seconds);
        }
    }
    std::vector<std::string> Sounds() const {
        const auto& history = fx->GetSoundSource()->History();
        return {history.begin(), history.end()};
    }
    void ClearSounds() { fx->GetSoundSource()->ClearHistory(); }

    Burrow::Testing::TestServices services;
    Engine::ScopedServices scoped{services.services};
    Engine::Scene scene;
    Game::Persistence::Progress* progress = nullptr;
    Game::Audio::GameFx* fx = nullptr;
};

}  // namespace TestSupport
