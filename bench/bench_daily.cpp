// The daily puzzle: generation plus proof for each of 365 consecutive dates, the worst of them
// again on its own, with every kind and with the kinds of a new player (packs 1 and 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/DailyPuzzle.h"
#include "solver/Solver.h"

namespace {

using Game::Solver::DailyPuzzle;
using Game::Solver::DailyRequest;
using Tolvik::Dates::CalendarDate;

const CalendarDate FIRST_DATE(2027, 1, 1);
constexpr int DAYS = 365;

DailyRequest Request(int day, int kindSet) {
    DailyRequest request;
    request.date = FIRST_DATE.AddDays(day);
    if (kindSet == 1) {
        request.kinds = {0, 1, 2,
                         3, 6, 7};  // snail, spider, grasshopper, ladybug, caterpillar, beetle
    }
    return request;
}

// What a player's device does for the day: make the puzzle, and prove its optimum again with
// the solver alone.
DailyPuzzle GenerateAndProve(const DailyRequest& request) {
    DailyPuzzle puzzle = Game::Solver::MakeDailyPuzzle(request);
    const Game::Solver::CompactBoard board(puzzle.layout);
    const auto proof = Game::Solver::Solver(board).Solve();
    if (proof.solution.size() != puzzle.analysis.solution.size()) {
        throw std::logic_error("daily puzzle not optimal: " + request.date.Iso());
    }
    benchmark::DoNotOptimize(proof);
    return puzzle;
}

// The worst date of the year by one sweep, kept for the benchmark of that date alone.
std::map<int, int> worstDay;

void BM_DailyYear(benchmark::State& state) {
    const int kindSet = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<double> seconds;
        double candidates = 0;
        double passing = 0;
        double states = 0;
        int outOfBand = 0;
        int worst = 0;
        for (int day = 0; day < DAYS; ++day) {
            const auto start = std::chrono::steady_clock::now();
            const DailyPuzzle puzzle = GenerateAndProve(Request(day, kindSet));
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (seconds.back() > seconds[worst]) {
                worst = day;
            }
            candidates += puzzle.candidates;
            passing += puzzle.passingCandidates;
            states += static_cast<double>(puzzle.statesExplored);
            outOfBand += puzzle.inBand ? 0 : 1;
        }
        worstDay[kindSet] = worst;
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        const CalendarDate date = FIRST_DATE.AddDays(worst);
        state.counters["worst_s"] = sorted.back();
        state.SetLabel(std::string(kindSet == 1 ? "packs 1-2" : "all kinds") + ", worst " +
                       date.Iso());
        state.counters["p95_s"] = sorted[sorted.size() * 95 / 100];
        state.counters["median_s"] = sorted[sorted.size() / 2];
        state.counters["mean_s"] = std::accumulate(seconds.begin(), seconds.end(), 0.0) / DAYS;
        state.counters["out_of_band"] = outOfBand;
        state.counters["candidates"] = candidates / DAYS;
        state.counters["passing_share"] = passing / candidates;
        state.counters["positions_M"] = states / DAYS / 1e6;
    }
}
BENCHMARK(BM_DailyYear)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("firstPacks")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The worst date of the sweep above, timed the usual way.
void BM_DailyWorstDate(benchmark::State& state) {
    const int kindSet = static_cast<int>(state.range(0));
    const int day = worstDay.count(kindSet) != 0 ? worstDay[kindSet] : 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GenerateAndProve(Request(day, kindSet)));
    }
    state.SetLabel(std::string(kindSet == 1 ? "packs 1-2, " : "all kinds, ") +
                   FIRST_DATE.AddDays(day).Iso());
}
BENCHMARK(BM_DailyWorstDate)->Arg(0)->Arg(1)->ArgName("firstPacks")->Unit(benchmark::kMillisecond);

}  // namespace
