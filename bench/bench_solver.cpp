// The solver's speed and memory: stored states per second and bytes of the state store per stored
// state, on the hardest shipped level (the one whose search stores the most states) and on the
// crafted boards of bench/levels, explored to the end, from 0.2 M to 12 M stored states; and the
// level analysis that `burrow verify` runs on every level, on the smaller of those boards.

#include <benchmark/benchmark.h>

#include <algorithm>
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
// Without the analysis this program also builds against an older solver, for figures side by
// side (see bench/README.md).
#if __has_include("solver/LevelAnalysis.h")
#include "solver/LevelAnalysis.h"
#define BURROW_BENCH_ANALYSIS 1
#endif

namespace {

namespace fs = std::filesystem;
using Game::Solver::CompactBoard;
using Game::Solver::SearchOptions;
using Game::Solver::SearchResult;
using Game::Solver::Solver;

std::unique_ptr<CompactBoard> ReadBoard(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return std::make_unique<CompactBoard>(
        Game::Solver::LayoutOf(Game::Levels::LevelReader::Parse(text.str(), file.string())));
}

struct HardestLevel {
    std::string name;
    std::unique_ptr<CompactBoard> board;
    std::uint64_t states = 0;
};

// Every shipped level is solved once; the one that stores the most states wins.
const HardestLevel& Hardest() {
    static const HardestLevel hardest = [] {
        HardestLevel best;
        const fs::path levels = fs::path(BURROW_SOURCE_ASSETS) / "Levels";
        for (const auto& pack : fs::directory_iterator(levels)) {
            if (!pack.is_directory()) {
                continue;  // the designers' notes
            }
            for (const auto& file : fs::directory_iterator(pack.path())) {
                auto board = ReadBoard(file.path());
                const SearchResult r = Solver(*board).Solve();
                if (!best.board || r.states > best.states) {
                    best.name =
                        pack.path().filename().string() + "-" + file.path().filename().string();
                    best.board = std::move(board);
                    best.states = r.states;
                }
            }
        }
        return best;
    }();
    return hardest;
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
    options.maxStates = 100'000'000;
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

#ifdef BURROW_BENCH_ANALYSIS
void Analyze(benchmark::State& state, const CompactBoard& board) {
    Game::Solver::LevelAnalysis a;
    std::uint64_t total = 0;
    for (auto _ : state) {
        a = Game::Solver::AnalyzeLevel(board);
        total += a.states;
        benchmark::DoNotOptimize(a.states);
    }
    state.counters["states"] = static_cast<double>(a.states);
    state.counters["states/s"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
}

void BM_AnalyzeHardestShippedLevel(benchmark::State& state) {
    const HardestLevel& hardest = Hardest();
    state.SetLabel("level " + hardest.name);
    Analyze(state, *hardest.board);
}
BENCHMARK(BM_AnalyzeHardestShippedLevel)->Unit(benchmark::kMillisecond);

// The boards of bench/levels under a million states, as hard levels might be.
bool Analyzed(const std::string& name) {
    return name == "5x5-mixed-kinds" || name == "6x6-four-walkers" || name == "7x7-four-walkers" ||
           name == "8x8-four-walkers";
}

#endif

// One exploration to the end per crafted board of bench/levels, in the order of their names.
const bool CRAFTED = [] {
    const fs::path dir = fs::path(BURROW_SOURCE_ASSETS) / ".." / "bench" / "levels";
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(dir)) {
        files.push_back(file.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        auto board = std::shared_ptr<CompactBoard>(ReadBoard(file));
        benchmark::RegisterBenchmark(("BM_Explore/" + file.filename().string()).c_str(),
                                     [board](benchmark::State& state) { Run(state, *board, true); })
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->UseRealTime();
#ifdef BURROW_BENCH_ANALYSIS
        if (Analyzed(file.filename().string())) {
            benchmark::RegisterBenchmark(
                ("BM_Analyze/" + file.filename().string()).c_str(),
                [board](benchmark::State& state) { Analyze(state, *board); })
                ->Unit(benchmark::kMillisecond);
        }
#endif
    }
    return true;
}();

}  // namespace
