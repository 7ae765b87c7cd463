// One frame of the whole level scene while a move plays: the game scene as the window builds
// it, a 10 by 10 board with 30 creatures, and a spider running the length of the top row and
// back, swiped through the input plane as the mouse would.

#include <benchmark/benchmark.h>

#include <memory>

#include "ShippedResources.h"
#include "app/GameScene.h"
#include "board/Direction.h"
#include "BenchLevel.h"
#include "board/LevelBlueprint.h"
#include "board/LevelWriter.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/MemoryDataFolder.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/MersenneRandomSource.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"
#include "play/LevelMovement.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "ui/GameMenu.h"

namespace {

using Game::Levels::CharacterType;
using Tolvik::Data::Spatial::Direction;

constexpr float FRAME = 1.0f / 60.0f;


class SceneBench {
  public:
    SceneBench() : scoped(Services()) {
        resources->Add("Levels/1/1", Game::Levels::LevelWriter::Write(BenchLevel()));
        parts = App::LoadGameScene(scene, App::DefaultGameSceneSetup(*resources));
        parts.currentLevel->ChangeTo({1, 1});
        scene.Frame(FRAME);
    }
    ~SceneBench() { parts.progress->Quit(); }

    // Swipes the spider along the top row whenever no move plays; the budget never runs out.
    void KeepAMovePlaying() {
        if (parts.levelMovement->GetCurrentMove() != nullptr) {
            return;
        }
        parts.gameMenu->SetMovesLeft(100);
        const float x = eastwards ? 1.0f : 10.0f;
        const glm::vec3 from(x, 0.0f, 10.0f);
        const glm::vec3 to = from + (eastwards ? Direction::EAST() : Direction::WEST()).ToVector3();
        Engine::GameObject* plane = parts.inputPlaneObject.Get();
        scene.GetInput().QueuePointerHit(Engine::PointerPhase::DOWN, plane, from);
        scene.GetInput().QueuePointerHit(Engine::PointerPhase::DRAG, plane, to);
        scene.GetInput().QueuePointerHit(Engine::PointerPhase::UP, plane, to);
        eastwards = !eastwards;
    }

  private:
    Engine::Services Services() {
        Engine::Services services;
        services.clock = std::make_shared<Engine::SystemClock>();
        services.random = std::make_shared<Engine::MersenneRandomSource>(7);
        services.preferences = std::make_shared<Engine::MemoryPreferenceStore>();
        services.dataFolder = std::make_shared<Engine::MemoryDataFolder>();
        services.resources = resources;
        return services;
    }

    bool eastwards = true;

  public:
    // In this order: the services outlive the scene.
    std::shared_ptr<ShippedResources> resources = std::make_shared<ShippedResources>();
    Engine::ScopedServices scoped;
    Engine::Scene scene;
    App::GameScene parts;
};

void BM_LevelSceneFrameWhileAMovePlays(benchmark::State& state) {
    SceneBench bench;
    std::int64_t framesWithMove = 0;
    for (auto _ : state) {
        bench.KeepAMovePlaying();
        bench.scene.Frame(FRAME);
        framesWithMove += bench.parts.levelMovement->GetCurrentMove() != nullptr ? 1 : 0;
    }
    state.counters["moving"] = benchmark::Counter(static_cast<double>(framesWithMove) /
                                                  static_cast<double>(state.iterations()));
}
BENCHMARK(BM_LevelSceneFrameWhileAMovePlays);

}  // namespace
