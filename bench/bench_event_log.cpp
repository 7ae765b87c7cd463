// The event log on the main thread: a burst of analytics events appended to the file on disk,
// against opening the file for every event.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/FileDataFolder.h"
#include "platform/Services.h"
#include "platform/SystemClock.h"
#include "services/EventLog.h"

namespace {

using Game::Tracking::AnalyticsParameters;
using Game::Tracking::EventLog;

// A fresh folder under the system's temporary folder, removed afterwards.
struct TempFolder {
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "burrow-bench-events-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make " + pattern);
        }
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// What a level completed with moves to spare sends, and a hint: the heaviest burst of a frame.
void Burst(EventLog& log) {
    log.LevelComplete(
        2003,
        {{"skipped", std::int32_t{0}}, {"restarts", std::int32_t{2}}, {"time", std::int64_t{95}}});
    log.CustomEvent("level_broken",
                    {{"level_index", std::int32_t{2003}}, {"moves_left", std::int32_t{1}}});
    log.CustomEvent("coin_hint", {{"level_index", std::int32_t{2004}}});
}

// Three events per iteration into the file kept open; it rotates at 1 MiB as in play.
void BM_EventBurstKeptOpen(benchmark::State& state) {
    TempFolder temp;
    // The clock is the process's own: the services' default.
    EventLog log(std::make_shared<Engine::FileDataFolder>(temp.path));
    for (auto _ : state) {
        Burst(log);
    }
    state.SetItemsProcessed(state.iterations() * 3);
    if (log.Log().FailedAppends() != 0) {
        state.SkipWithError("appends failed");
    }
}
BENCHMARK(BM_EventBurstKeptOpen);

// The same lines, each appended by opening the file, writing and closing it.
void BM_EventBurstOpenPerEvent(benchmark::State& state) {
    TempFolder temp;
    const std::filesystem::path file = temp.path / EventLog::FILE_NAME;
    const AnalyticsParameters complete{
        {"skipped", std::int32_t{0}}, {"restarts", std::int32_t{2}}, {"time", std::int64_t{95}}};
    Engine::SystemClock clock;
    std::uint64_t bursts = 0;
    auto append = [&](const std::string& line) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || ::write(fd, line.data(), line.size()) < 0) {
            state.SkipWithError("append failed");
        }
        ::close(fd);
    };
    for (auto _ : state) {
        append(EventLog::Line(EventLog::LEVEL_COMPLETE, 2003, complete, clock.UtcNowTicks()) +
               "\n");
        append(
            EventLog::Line("level_broken", std::nullopt,
                           {{"level_index", std::int32_t{2003}}, {"moves_left", std::int32_t{1}}},
                           clock.UtcNowTicks()) +
            "\n");
        append(EventLog::Line("coin_hint", std::nullopt, {{"level_index", std::int32_t{2004}}},
                              clock.UtcNowTicks()) +
               "\n");
        if (++bursts % 4096 == 0) {
            std::filesystem::remove(file);  // keep it about the size the log keeps
        }
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_EventBurstOpenPerEvent);

// Only making the lines: what is left when the writes cost nothing.
void BM_EventLines(benchmark::State& state) {
    const AnalyticsParameters complete{
        {"skipped", std::int32_t{0}}, {"restarts", std::int32_t{2}}, {"time", std::int64_t{95}}};
    Engine::SystemClock clock;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            EventLog::Line(EventLog::LEVEL_COMPLETE, 2003, complete, clock.UtcNowTicks()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventLines);

}  // namespace
