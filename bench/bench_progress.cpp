// Costs of saving progress: the main thread's part of a save, how many saves per second the
// writer thread gets done, and how a burst of saves is merged.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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
        ++saves;
    }
    fixture.progress->GetIo().Flush();
    state.SetItemsProcessed(saves);
}
BENCHMARK(BM_SaveFileOnMainThread);

using Clock = std::chrono::steady_clock;

// The main thread's time per call, once every 2 ms, while the writer waits: p50 and p99 over
// all calls, as counters. `save` is timed; the pause between calls is not.
template <class Save>
void EveryTwoMilliseconds(benchmark::State& state, Save save) {
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(state.max_iterations));
    auto next = Clock::now();
    for (auto _ : state) {
        next += std::chrono::milliseconds(2);
        std::this_thread::sleep_until(next);
        const auto start = Clock::now();
        save();
        const auto elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(elapsed);
        micros.push_back(elapsed * 1e6);
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

// `SaveFile` into the slot, on disk, the writer polling as it does in the game.
void BM_SaveFileEvery2ms(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("burrow-bench-progress-" + std::to_string(::getpid()));
    {
        Fixture fixture(std::make_shared<Engine::FileDataFolder>(dir));
        EveryTwoMilliseconds(state, [&] { fixture.progress->SaveFile(); });
        fixture.progress->Quit();
        state.counters["writes"] = static_cast<double>(fixture.progress->GetIo().CompletedWrites());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFileEvery2ms)->Iterations(2500)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The design it replaced, side by side: a copy into a blocking queue whose writer sleeps on a
// condition variable, woken at every save. The writer here only takes the snapshot.
void BM_WakeTheWriterAtEverySaveEvery2ms(benchmark::State& state) {
    Fixture fixture(std::make_shared<Engine::MemoryDataFolder>());
    std::mutex mutex;
    std::condition_variable available;
    std::deque<std::optional<Game::Persistence::ProgressFile>> queue;
    std::thread writer([&] {
        for (;;) {
            std::unique_lock lock(mutex);
            available.wait(lock, [&] { return !queue.empty(); });
            const bool end = !queue.front();
            queue.pop_front();
            if (end) {
                return;
            }
        }
    });
    EveryTwoMilliseconds(state, [&] {
        auto snapshot = fixture.progress->File().Copy();
        {
            std::lock_guard lock(mutex);
            queue.emplace_back(std::move(snapshot));
        }
        available.notify_one();
    });
    {
        std::lock_guard lock(mutex);
        queue.emplace_back(std::nullopt);
    }
    available.notify_one();
    writer.join();
}
BENCHMARK(BM_WakeTheWriterAtEverySaveEvery2ms)
    ->Iterations(2500)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// 100 saves in one frame, then the rest of the frame: how many writes each burst costs.
void BM_HundredSavesInOneFrame(benchmark::State& state) {
    Fixture fixture(std::make_shared<Engine::MemoryDataFolder>());
    auto& io = fixture.progress->GetIo();
    std::uint64_t most = 0;
    std::uint64_t bursts = 0;
    for (auto _ : state) {
        const std::uint64_t before = io.CompletedWrites();
        const auto frame = Clock::now();
        for (int i = 0; i < 100; ++i) {
            fixture.progress->File().coins = i;
            fixture.progress->SaveFile();
        }
        state.PauseTiming();
        std::this_thread::sleep_until(frame + std::chrono::microseconds(16'667));
        io.Flush();  // whatever the burst left in the slot, so the next burst starts clean
        most = std::max(most, io.CompletedWrites() - before);
        ++bursts;
        state.ResumeTiming();
    }
    state.counters["most_writes_per_burst"] = static_cast<double>(most);
    state.counters["writes_per_burst"] =
        static_cast<double>(io.CompletedWrites()) / static_cast<double>(bursts);
}
BENCHMARK(BM_HundredSavesInOneFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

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
