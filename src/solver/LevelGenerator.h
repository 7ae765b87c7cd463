#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "solver/CompactBoard.h"
#include "solver/Solver.h"

namespace Game::Solver {

struct GeneratorOptions {
    int minWidth = 3;
    int maxWidth = 5;
    int minHeight = 3;
    int maxHeight = 6;
    int minCreatures = 2;
    int maxCreatures = 4;
    int maxEggs = 1;
    int maxGoals = 2;
    int maxWalls = 3;
    int holePercent = 20;    // chance of each cell of the rectangle to have no platform
    std::vector<int> kinds;  // character types to draw from; empty: all
};

// Random candidate levels for designers: a rectangle with holes, goals, walls, creatures and
// eggs, standardized like a level file. Every creature and egg stands on its own platform and
// none on a goal, so every candidate passes the shipped-level placement rules.
class LevelGenerator {
  public:
    LevelGenerator(Engine::RandomSource& random, GeneratorOptions options);

    LevelLayout Propose();

  private:
    int Between(int low, int high) { return random.Range(low, high + 1); }

    Engine::RandomSource& random;
    GeneratorOptions options;
};

// What the solver says about a level, for judging a candidate.
struct LevelMetrics {
    SearchResult::Status status = SearchResult::Status::UNSOLVABLE;
    std::vector<Swipe> solution;  // a shortest one
    std::uint64_t states = 0;     // reachable live states (all of them when exhausted)
    bool exhausted = false;
    int firstMoves = 0;         // distinct swipes that count from the start
    int optimalFirstMoves = 0;  // of those, the ones that begin a shortest solution
    int losingFirstMoves = 0;   // of those, the ones after which the level cannot be completed
};

LevelMetrics MeasureLevel(const CompactBoard& board, std::uint64_t maxStates);

}  // namespace Game::Solver
