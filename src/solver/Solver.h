#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/CompactBoard.h"
#include "solver/StateCodec.h"

namespace Game::Solver {

// One swipe in level coordinates.
struct Swipe {
    int x;
    int z;
    int heading;

    auto operator<=>(const Swipe&) const = default;
};

// The notation of the level files' solution strings: "x,z,D" separated by single spaces.
std::string FormatSolution(const std::vector<Swipe>& swipes);

struct SearchProgress {
    std::uint64_t states;    // distinct states stored so far
    std::uint64_t expanded;  // states whose swipes have been tried
    int depth;               // moves from the start of the states being expanded
};

struct SearchOptions {
    std::uint64_t maxStates = 10'000'000;
    // false: go on after the first solution until the whole space is explored (for metrics).
    bool stopAtSolution = true;
    // Called every PROGRESS_INTERVAL expanded states.
    std::function<void(const SearchProgress&)> progress;

    static constexpr std::uint64_t PROGRESS_INTERVAL = 1 << 16;
};

struct SearchResult {
    enum class Status { SOLVED, UNSOLVABLE, GAVE_UP };

    Status status = Status::UNSOLVABLE;
    std::vector<Swipe> solution;  // a shortest one, when solved
    std::uint64_t states = 0;     // distinct live states stored (dead and completed ones are not)
    std::uint64_t expanded = 0;
    bool exhausted = false;  // every reachable state was stored
    std::size_t bytes = 0;   // memory of the state store at the end
};

// Breadth-first search for a shortest solution: every edge is one counted move. Swipes that do not
// count never change a valid board, so they are skipped; states that end the level by death are
// not expanded.
class Solver {
  public:
    explicit Solver(const CompactBoard& board);

    SearchResult Solve(const SearchOptions& options = {}) const;
    SearchResult Solve(const Position& start, const SearchOptions& options) const;

    const CompactBoard& Board() const { return board; }
    const StateCodec& Codec() const { return codec; }

  private:
    template <int W>
    SearchResult Search(const Position& start, const SearchOptions& options) const;

    const CompactBoard& board;
    StateCodec codec;
};

}  // namespace Game::Solver
