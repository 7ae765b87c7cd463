// Costs of saving progress: the main thread's part of a save (copy and enqueue), and
// how many saves per second the writer thread gets done.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "platform/FileDataFolder.h"
#include "platform/GameObject.h"
#include "platform/MemoryDataFolder.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "progress/Progress.h"

namespace {

using Game::Persistence::LevelId;
using Game::Persistence::Progress;

// Progress of a player well into the game: three packs played.
struct Fixture {
    explicit Fixture(std::shared_ptr<Engine::DataFolder> folder)
        : services(WithFolder(std::move(folder))) {
        Game::Persistence::ProgressConfiguration configuration;
        configuration.levelPacks = {{1, 20, 0}, {2, 20, 15}, {3, 20, 30}};
        progress = scene.CreateObject("Progress")->AddComponent<Progress>(configuration);
        progress->File().completedLevels = {LevelId(1, 20), LevelId(2, 20), LevelId(3, 7)};
        progress->File().currentLevel = LevelId(3, 8);
        progress->File().coins = 1234;
    }
    static Engine::Services WithFolder(std::shared_ptr<Engine::DataFolder> folder) {
        Engine::Services services = Engine::Services::Current();
        services.dataFolder = std::move(folder);
        return services;
    }

    Engine::ScopedServices services;
    Engine::Scene scene;
    Progress* progress = nullptr;
};

void BM_SaveFileOnMainThread(benchmark::State& state) {
    Fixture fixture(std::make_shared<Engine::MemoryDataFolder>());
    std::int64_t saves = 0;
    for (auto _ : state) {
        fixture.progress->SaveFile();
        // Keep the queue short so the figure is the enqueue, not a growing backlog.
        if (++saves % 256 == 0) {
            state.PauseTiming();
            fixture.progress->GetIo().Flush();
            state.ResumeTiming();
        }
    }
    fixture.progress->GetIo().Flush();
    state.SetItemsProcessed(saves);
}
BENCHMARK(BM_SaveFileOnMainThread);

// One full save as the writer does it (JSON, encryption, main file, backup copy),
// waited for: the writer's saves per second.
void WriterSaves(benchmark::State& state, std::shared_ptr<Engine::DataFolder> folder) {
    Fixture fixture(std::move(folder));
    for (auto _ : state) {
        fixture.progress->SaveFile();
        fixture.progress->GetIo().Flush();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_WriterSavesInMemory(benchmark::State& state) {
    WriterSaves(state, std::make_shared<Engine::MemoryDataFolder>());
}
BENCHMARK(BM_WriterSavesInMemory)->UseRealTime();

void BM_WriterSavesToDisk(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("burrow-bench-progress-" + std::to_string(::getpid()));
    WriterSaves(state, std::make_shared<Engine::FileDataFolder>(dir));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriterSavesToDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
