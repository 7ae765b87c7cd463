// Planning one move: what a swipe costs before anything moves.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/BoardFixture.h"

namespace {

using TestSupport::BoardFixture;
using Tolvik::Data::Spatial::Direction;

// An open 8 by 8 board with one creature on the west edge of row 4.
std::string OpenBoard(char creature) {
    std::string picture;
    for (int z = 8; z >= 1; --z) {
        for (int x = 1; x <= 8; ++x) {
            picture += (x == 1 && z == 4) ? creature : '.';
            picture += x < 8 ? " " : "\n";
        }
    }
    return picture;
}

void PlanMove(benchmark::State& state, char creature, const Direction& facing,
              const Direction& swipe) {
    BoardFixture board(OpenBoard(creature), facing);
    for (auto _ : state) {
        auto move = board.Swipe(1, 4, swipe);
        benchmark::DoNotOptimize(move.get());
    }
}

// A snail walks one cell.
void BM_CreateMove_SnailOneCell(benchmark::State& state) {
    PlanMove(state, 's', Direction::EAST(), Direction::EAST());
}
// A snail that first turns round.
void BM_CreateMove_SnailTurnAndWalk(benchmark::State& state) {
    PlanMove(state, 's', Direction::WEST(), Direction::EAST());
}
// A spider runs across the board and falls off the far edge: 8 walk legs and a fall.
void BM_CreateMove_SpiderAcrossTheBoard(benchmark::State& state) {
    PlanMove(state, 'p', Direction::EAST(), Direction::EAST());
}

// A walker bumping into a row of caterpillars that retreat one after another.
void BM_CreateMove_RetreatChain(benchmark::State& state) {
    BoardFixture board("s c c c c c c .");
    for (auto _ : state) {
        auto move = board.Swipe(1, 1, Direction::EAST());
        benchmark::DoNotOptimize(move.get());
    }
}

}  // namespace

BENCHMARK(BM_CreateMove_SnailOneCell);
BENCHMARK(BM_CreateMove_SnailTurnAndWalk);
BENCHMARK(BM_CreateMove_SpiderAcrossTheBoard);
BENCHMARK(BM_CreateMove_RetreatChain);
