// What a level's whole space of positions says about it: its optimum, how many shortest
// solutions it has, how its first moves fare, where its optimal path is narrow, a fingerprint
// that finds copies of it under the board's symmetries, and its difficulty.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/CompactBoard.h"
#include "solver/Solver.h"

namespace Game::Solver {

// The eight symmetries of a square board, in the order of LevelAnalysis::symmetric.
enum class Symmetry : int {
    IDENTITY,
    QUARTER_TURN,  // clockwise, seen from above with north up
    HALF_TURN,
    THREE_QUARTER_TURN,
    MIRROR_EAST_WEST,
    MIRROR_NORTH_SOUTH,
    MIRROR_DIAGONAL,       // south-west to north-east
    MIRROR_ANTI_DIAGONAL,  // north-west to south-east
};
inline constexpr int SYMMETRY_COUNT = 8;
// "as they stand", "turned a quarter clockwise", ...
std::string SymmetryText(Symmetry symmetry);

// A 128-bit hash of a set of positions.
struct Fingerprint {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    auto operator<=>(const Fingerprint&) const = default;
    std::string Hex() const;  // 32 hexadecimal digits
};

struct AnalysisOptions {
    std::uint64_t maxStates = SearchOptions{}.maxStates;
    // The most positions of the shortest solutions that the solution counts may visit.
    std::uint64_t maxCountPositions = 1'000'000;
};

// A position of the optimal path is narrow when at most this many of its swipes that count keep
// the level solvable: the way on and, often, the way back.
inline constexpr int NARROW_SWIPES = 2;

struct LevelAnalysis {
    SearchResult::Status status = SearchResult::Status::UNSOLVABLE;
    std::vector<Swipe> solution;  // a shortest one: the one `burrow solve` finds
    // Reachable positions, counted as the solver stores them: every position that counts moves
    // from the start reach while the level goes on, the start included. Positions after a fall,
    // after the last goal closed or without a character are not counted; creatures of one kind
    // are interchangeable, and facings do not count.
    std::uint64_t states = 0;
    bool exhausted = false;  // every reachable position was stored; the rest needs it

    // The swipes that count from the start, and how they end: losing ones leave the level
    // unsolvable (a fall, a goal closed by the wrong creature, a dead end), longer ones leave it
    // solvable only in more moves than the optimum.
    int firstMoves = 0;
    int losingFirstMoves = 0;
    int longerFirstMoves = 0;
    int optimalFirstMoves = 0;

    // Distinct shortest swipe sequences (two orders of independent moves count twice), and the
    // shortest solutions up to the order of independent moves (they count once). Both saturate at
    // UINT64_MAX; complete is false when the count stopped at maxCountPositions.
    std::uint64_t shortestSolutions = 0;
    std::uint64_t shortestUpToOrder = 0;
    bool countsComplete = false;

    // The positions of `solution` before each of its moves, and how many of them are narrow.
    int pathPositions = 0;
    int narrowPositions = 0;

    // The reachable positions as one hash, under each symmetry (index: Symmetry) and the least of
    // those: two levels with equal canonical fingerprints have the same reachable positions after
    // a symmetry and a shift. Zero when not exhausted.
    std::array<Fingerprint, SYMMETRY_COUNT> symmetric{};
    Fingerprint canonical{};

    int OptimalLength() const { return static_cast<int>(solution.size()); }
    double LosingFirstMoveShare() const;
    // The first moves that lose or lengthen the solution, of all first moves.
    double LosingOrLongerFirstMoveShare() const;
    double NarrowShare() const;
};

// Explores every reachable position of the level (up to options.maxStates) and measures it.
LevelAnalysis AnalyzeLevel(const CompactBoard& board, const AnalysisOptions& options = {});

// The symmetry that maps the reachable positions of `later` onto those of `earlier`, if any.
std::optional<Symmetry> SameLevel(const LevelAnalysis& earlier, const LevelAnalysis& later);

// The two moves are independent at `position` when each does exactly the same in either order:
// both leave the level going on when played first, neither writes a cell that the other writes
// or swipes from, and each one's plan (the cells it changes, to what, and the goals it closes)
// after the other is its plan from `position`. Then both orders reach the same position.
bool Independent(const CompactBoard& board, const Position& position, Swipe a, Swipe b);

}  // namespace Game::Solver
