// Planning one move: what a swipe costs before anything moves.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "../tests/support/BoardFixture.h"
#include "app/SharedAssetsLoader.h"
#include "board/CreatureKinds.h"
#include "moves/HatchSequence.h"

namespace {

using TestSupport::BoardFixture;
using Tolvik::Data::Spatial::Direction;

// An open 8 by 8 board whose row 4 is given (8 cells in the picture notation of the tests).
std::string OpenBoard(const std::string& row4) {
    std::string picture;
    for (int z = 8; z >= 1; --z) {
        picture += z == 4 ? row4 : ". . . . . . . .";
        picture += "\n";
    }
    return picture;
}

// An open 8 by 8 board with one creature on the west edge of row 4.
std::string OpenBoard(char creature) {
    return OpenBoard(std::string(1, creature) + " . . . . . . .");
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

// The board fixture's assets with the shipped roster: every kind carries its own movement
// with the values of the creature-kinds record.
std::shared_ptr<Game::Assets::SharedAssets> RosterAssets() {
    auto assets = TestSupport::TestSharedAssets();
    std::weak_ptr<const Game::Assets::SharedAssets> weak = assets;
    const Game::Assets::CreatureKinds kinds = Game::Assets::CreatureKinds::Default();
    assets->characterTemplatesPerType.clear();
    for (const Game::Assets::CreatureKind& kind : kinds.kinds) {
        assets->characterTemplatesPerType.emplace_back(
            std::string(Game::Levels::CharacterTypeName(kind.type)),
            [kind, weak](Engine::GameObject& root) {
                root.AddComponent<Game::Characters::Character>()->type = kind.type;
                App::AddMovement(root, kind, weak.lock());
                root.CreateChild("Model")->AddComponent<Engine::Animator>()->AddState("idle");
            });
    }
    return assets;
}

// The creature on the west edge of row 4, facing and swiped east.
void PlanRosterMove(benchmark::State& state, const std::string& row4) {
    BoardFixture board(OpenBoard(row4), Direction::EAST(), RosterAssets());
    for (auto _ : state) {
        auto move = board.Swipe(1, 4, Direction::EAST());
        benchmark::DoNotOptimize(move.get());
        // A hatch makes its creature at the swipe; it goes again with the plan.
        for (const auto& sequence : move->GetSequences()) {
            if (auto* hatch =
                    dynamic_cast<Game::Moves::Sequences::HatchSequence*>(sequence.get())) {
                Engine::Destroy(hatch->GetCharacter()->gameObject(),
                                Engine::DestroyStrategy::IMMEDIATE);
            }
        }
    }
}

// A cockroach crawls past a wall and walks on: a crawl and a walk leg.
void BM_CreateMove_CockroachCrawlsPastAWall(benchmark::State& state) {
    PlanRosterMove(state, "r|. . . . . . .");
}
// A bumblebee flies three cells and lands: take-off, three flights, landing.
void BM_CreateMove_BumblebeeFlies(benchmark::State& state) {
    PlanRosterMove(state, "m . . . . . . .");
}
// A bumblebee comes down on a row of two creatures and bounces on to free ground.
void BM_CreateMove_BumblebeeBouncesOverARow(benchmark::State& state) {
    PlanRosterMove(state, "m . . s l . . .");
}
// A grasshopper jumps one cell over a wall.
void BM_CreateMove_GrasshopperJumps(benchmark::State& state) {
    PlanRosterMove(state, "h|. . . . . . .");
}
// A grasshopper jumps on an egg, which hatches: the plan includes making the new creature
// (and this loop removes it again).
void BM_CreateMove_GrasshopperHatchesAnEgg(benchmark::State& state) {
    PlanRosterMove(state, "h 0 . . . . . .");
}
// A beetle pushes a row of egg, creature, egg: four sequences.
void BM_CreateMove_BeetlePushesARow(benchmark::State& state) {
    PlanRosterMove(state, "e 0 s 1 . . . .");
}
// A beetle in front of a blocked row walks as a walker and is stopped.
void BM_CreateMove_BeetleBlocked(benchmark::State& state) {
    PlanRosterMove(state, "e 0 s|. . . . .");
}

}  // namespace

BENCHMARK(BM_CreateMove_SnailOneCell);
BENCHMARK(BM_CreateMove_SnailTurnAndWalk);
BENCHMARK(BM_CreateMove_SpiderAcrossTheBoard);
BENCHMARK(BM_CreateMove_RetreatChain);
BENCHMARK(BM_CreateMove_CockroachCrawlsPastAWall);
BENCHMARK(BM_CreateMove_BumblebeeFlies);
BENCHMARK(BM_CreateMove_BumblebeeBouncesOverARow);
BENCHMARK(BM_CreateMove_GrasshopperJumps);
BENCHMARK(BM_CreateMove_GrasshopperHatchesAnEgg);
BENCHMARK(BM_CreateMove_BeetlePushesARow);
BENCHMARK(BM_CreateMove_BeetleBlocked);
