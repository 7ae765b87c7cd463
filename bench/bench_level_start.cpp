// The frame that starts or restarts a level: the game scene as the window builds it (intro
// included), a 10 by 10 board with 30 creatures, started again and again; with the heap
// allocations it makes, counted by a replaced operator new.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "ShippedResources.h"
#include "app/GameScene.h"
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
#include "play/LevelStarter.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"

namespace {

std::atomic<std::size_t> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

// Every allocation of the program goes through these, so the benchmark can count them.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using Game::Levels::CharacterType;

constexpr float FRAME = 1.0f / 60.0f;


class LevelStartBench {
  public:
    LevelStartBench() : scoped(Services()) {
        resources->Add("Levels/1/1", Game::Levels::LevelWriter::Write(BenchLevel()));
        parts = App::LoadGameScene(scene, App::DefaultGameSceneSetup(*resources));
        parts.currentLevel->ChangeTo({1, 1});
        // The first frame starts the level, as the game's does; the next ones let it settle.
        for (int frame = 0; frame < 60; ++frame) {
            scene.Frame(FRAME);
        }
    }
    ~LevelStartBench() { parts.progress->Quit(); }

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

  public:
    // In this order: the services outlive the scene.
    std::shared_ptr<ShippedResources> resources = std::make_shared<ShippedResources>();
    Engine::ScopedServices scoped;
    Engine::Scene scene;
    App::GameScene parts;
};

template <class Start>
void MeasureStarts(benchmark::State& state, Start start) {
    LevelStartBench bench;
    const std::size_t before = allocations.load();
    for (auto _ : state) {
        start(*bench.parts.levelStarter);
        bench.scene.Frame(FRAME);
    }
    state.counters["allocs"] = benchmark::Counter(
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations()));
}

// The restart button of the in-game menu (no skip offer): the board again, and its frame.
void BM_RestartLevelFrame(benchmark::State& state) {
    MeasureStarts(state, [](Game::Levels::LevelStarter& starter) { starter.ConfirmRestart(); });
}
BENCHMARK(BM_RestartLevelFrame);

// The same level started as a new one (the pack-completed menu's replay): background and
// pointers afresh too.
void BM_StartAsNewLevelFrame(benchmark::State& state) {
    MeasureStarts(state, [](Game::Levels::LevelStarter& starter) { starter.RestartLastLevel(); });
}
BENCHMARK(BM_StartAsNewLevelFrame);

}  // namespace
