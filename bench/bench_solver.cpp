// The solver's speed and memory: stored states per second and bytes of the state store per stored
// state, on the hardest shipped level (the one whose search stores the most states) and on two
// larger boards whose state stores do not fit the first cache levels.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/LevelReader.h"
#include "solver/BlueprintLayout.h"
#include "solver/CompactBoard.h"
#include "solver/Solver.h"

namespace {

using Game::Solver::CompactBoard;
using Game::Solver::LevelLayout;
using Game::Solver::SearchOptions;
using Game::Solver::SearchResult;
using Game::Solver::Solver;

struct HardestLevel {
    std::string name;
    std::unique_ptr<CompactBoard> board;
    std::uint64_t states = 0;
};

// Every shipped level is solved once; the one that stores the most states wins.
const HardestLevel& Hardest() {
    static const HardestLevel hardest = [] {
        HardestLevel best;
        const std::filesystem::path levels = std::filesystem::path(BURROW_SOURCE_ASSETS) / "Levels";
        for (const auto& pack : std::filesystem::directory_iterator(levels)) {
            if (!pack.is_directory()) {
                continue;  // the designers' notes
            }
            for (const auto& file : std::filesystem::directory_iterator(pack.path())) {
                std::ifstream in(file.path());
                std::stringstream text;
                text << in.rdbuf();
                const std::string name =
                    pack.path().filename().string() + "-" + file.path().filename().string();
                auto board = std::make_unique<CompactBoard>(Game::Solver::LayoutOf(
                    Game::Levels::LevelReader::Parse(text.str(), file.path().string())));
                const SearchResult r = Solver(*board).Solve();
                if (!best.board || r.states > best.states) {
                    best.name = name;
                    best.board = std::move(board);
                    best.states = r.states;
                }
            }
        }
        return best;
    }();
    return hardest;
}

// A 6 by 6 field with a spider, a ladybug, a caterpillar and a snail: about 900 000 reachable
// states, so the table and keys (about 19 MB) live in the last cache level.
LevelLayout FourOnSixBySix() {
    LevelLayout level;
    for (int x = 1; x <= 6; ++x) {
        for (int z = 1; z <= 6; ++z) {
            level.platforms.push_back({x, z, x == 6 && z == 1});
        }
    }
    level.characters = {{1, 6, 1}, {3, 4, 3}, {4, 2, 6}, {1, 1, 0}};
    return level;
}

// A 5 by 5 field with walls, a beetle, a bumblebee, a caterpillar and an egg that hatches a
// cockroach: pushing, flying, hatching and retreats in one search.
LevelLayout MixedOnFiveByFive() {
    LevelLayout level;
    for (int x = 1; x <= 5; ++x) {
        for (int z = 1; z <= 5; ++z) {
            level.platforms.push_back({x, z, x == 5 && z == 1});
        }
    }
    level.characters = {{1, 5, 7}, {3, 4, 5}, {4, 2, 6}};
    level.eggs = {{4, 4, 8}};
    level.walls = {{2, 2, 3, 2}, {4, 4, 4, 5}, {5, 1, 5, 2}};
    return level;
}

void Report(benchmark::State& state, const SearchResult& r, std::uint64_t totalStates) {
    state.counters["states"] = static_cast<double>(r.states);
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(totalStates), benchmark::Counter::kIsRate);
    state.counters["bytes/state"] = static_cast<double>(r.bytes) / static_cast<double>(r.states);
}

void Run(benchmark::State& state, const CompactBoard& board, bool exhaustive) {
    const Solver solver(board);
    SearchOptions options;
    options.stopAtSolution = !exhaustive;
    SearchResult r;
    std::uint64_t total = 0;
    for (auto _ : state) {
        r = solver.Solve(options);
        total += r.states;
        benchmark::DoNotOptimize(r.states);
    }
    Report(state, r, total);
}

void BM_SolveHardestShippedLevel(benchmark::State& state) {
    const HardestLevel& hardest = Hardest();
    state.SetLabel("level " + hardest.name);
    Run(state, *hardest.board, false);
}
BENCHMARK(BM_SolveHardestShippedLevel)->Unit(benchmark::kMillisecond);

void BM_ExploreHardestShippedLevel(benchmark::State& state) {
    const HardestLevel& hardest = Hardest();
    state.SetLabel("level " + hardest.name);
    Run(state, *hardest.board, true);
}
BENCHMARK(BM_ExploreHardestShippedLevel)->Unit(benchmark::kMillisecond);

void BM_ExploreFourCreaturesSixBySix(benchmark::State& state) {
    const CompactBoard board(FourOnSixBySix());
    Run(state, board, true);
}
BENCHMARK(BM_ExploreFourCreaturesSixBySix)->Unit(benchmark::kMillisecond);

void BM_ExploreMixedKindsFiveByFive(benchmark::State& state) {
    const CompactBoard board(MixedOnFiveByFive());
    Run(state, board, true);
}
BENCHMARK(BM_ExploreMixedKindsFiveByFive)->Unit(benchmark::kMillisecond);

}  // namespace
