// What a daily puzzle must be before a player gets it: one way to the goals, first moves that
// punish a guess, no creature standing idle, a board a phone held upright shows whole, and only
// the creature kinds the player has met.
#pragma once

#include <string>
#include <vector>

#include "solver/CompactBoard.h"
#include "solver/LevelAnalysis.h"

namespace Game::Solver {

// The largest board a phone held upright shows whole, as the game's camera frames it (columns
// along x across the screen, rows along z): the camera backs off for a board's width along its
// x - z diagonal up to 16 cells, and 7 by 9 cells stay within 15.
inline constexpr int UPRIGHT_MAX_COLUMNS = 7;
inline constexpr int UPRIGHT_MAX_ROWS = 9;

// A creature followed along a sequence of swipes: one that stood there at the start, or one
// that hatched from an egg on the way.
struct TrackedCreature {
    int x = 0;  // where it stood at the start, or hatched
    int z = 0;
    int type = 0;            // character type
    int hatchedAtMove = -1;  // the index of the swipe that hatched it; -1 at the start
    bool moved = false;      // it changed cells, was pushed, or sank into a goal
};

// Plays the swipes from the level's start and follows each creature by its identity, which the
// positions of the analysis leave out (creatures of one kind are interchangeable there). Every
// swipe must count; throws std::invalid_argument "Swipe does not count: " otherwise.
std::vector<TrackedCreature> TrackCreatures(const CompactBoard& board,
                                            const std::vector<Swipe>& swipes);

// The platforms' extent fits UPRIGHT_MAX_COLUMNS by UPRIGHT_MAX_ROWS.
bool FitsUprightPhone(const LevelLayout& layout);

// The rules, one by one, for a level and its analysis.
struct DailyVerdict {
    bool provenOptimal = false;        // every position explored, and a solution found
    bool oneShortestSolution = false;  // up to the order of independent moves
    bool mostFirstMovesLose = false;   // more than half of the first moves leave it unsolvable
    std::vector<TrackedCreature> idleCreatures;  // never move in the shortest solution
    bool fitsUprightPhone = false;
    std::vector<int> foreignKinds;  // creature or egg kinds outside the allowed ones
    bool eggsAllowed = true;
    bool hasEggs = false;

    bool Accepted() const;
    // One phrase per broken rule, in the order above; empty when accepted.
    std::vector<std::string> Problems() const;
};

// Judges the level against the rules; `kinds` are the allowed character types, for creatures
// and eggs alike.
DailyVerdict JudgeDailyPuzzle(const LevelLayout& layout, const CompactBoard& board,
                              const LevelAnalysis& analysis, const std::vector<int>& kinds,
                              bool eggsAllowed);

}  // namespace Game::Solver
