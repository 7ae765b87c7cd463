// A level file replayed through the game scene, as `burrow replay FILE --json` plays it, on one
// kept game (as the replay fuzz target and the daily check reuse it): what a replay costs
// without the sanitizers and coverage counters of the fuzz build.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/Cli.h"
#include "tools/ReplayCommand.h"

namespace {

// Three creatures of three kinds, two eggs, a wall and four moves: the largest seed of the
// replay fuzz target.
constexpr const char* LEVEL =
    R"({"platforms":[{"x":1,"z":3,"goal":false},{"x":2,"z":3,"goal":false},)"
    R"({"x":3,"z":3,"goal":false},{"x":4,"z":3,"goal":true},{"x":1,"z":2,"goal":false},)"
    R"({"x":2,"z":2,"goal":false},{"x":3,"z":2,"goal":false},{"x":4,"z":2,"goal":false},)"
    R"({"x":1,"z":1,"goal":false},{"x":2,"z":1,"goal":false},{"x":3,"z":1,"goal":false},)"
    R"({"x":4,"z":1,"goal":true}],"walls":[{"x1":1,"z1":3,"x2":2,"z2":3}],)"
    R"("characters":[{"x":1,"z":3,"type":8},{"x":1,"z":2,"type":2},{"x":1,"z":1,"type":7}],)"
    R"("eggs":[{"x":2,"z":2,"characterType":4},{"x":2,"z":1,"characterType":0}],)"
    R"("metadata":{"solutionString":"1,3,E 1,2,E 2,2,E 1,1,E","pointerCount":0}})";

void BM_ReplayOnAKeptGame(benchmark::State& state, float settleSeconds) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("burrow-bench-replay-" + std::to_string(::getpid()));
    std::ofstream(file) << LEVEL;
    App::GlobalOptions options;
    options.dataDir = BURROW_SOURCE_ASSETS;
    App::ReplayGame game(options, settleSeconds);
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(game.Replay({file.string(), "--json"}, out));
    }
    std::filesystem::remove(file);
}
// Moves settle in the game's frames, or in the fuzz target's quarter seconds.
BENCHMARK_CAPTURE(BM_ReplayOnAKeptGame, game_frames, App::ReplayGame::FRAME_SECONDS)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReplayOnAKeptGame, quarter_seconds, 0.25f)->Unit(benchmark::kMicrosecond);

}  // namespace
