// Shortest solutions of a level by breadth-first search over its packed states.
#include "solver/Solver.h"

#include <stdexcept>

#include "solver/Search.h"

namespace Game::Solver {

std::string FormatSolution(const std::vector<Swipe>& swipes) {
    std::string text;
    for (const auto& s : swipes) {
        if (!text.empty()) {
            text += ' ';
        }
        // The heading indexes the name table directly, so it must be a valid heading.
        text += std::to_string(s.x) + "," + std::to_string(s.z) + "," + HEADING_NAMES[s.heading];
    }
    return text;
}

// Solver and codec both keep a reference to the board, so it must outlive them. Building the codec
// throws if a state needs more than four words.
Solver::Solver(const CompactBoard& compactBoard) : board(compactBoard), codec(compactBoard) {}

SearchResult Solver::Solve(const SearchOptions& options) const {
    return Solve(board.InitialPosition(), options);
}

SearchResult Solver::Solve(const Position& start, const SearchOptions& options) const {
    // Positions are read by the board's cell numbers, so a shorter cell list would be read past
    // its end.
    if (start.cells.size() != static_cast<std::size_t>(board.Width() * board.Height())) {
        throw std::invalid_argument("Position does not fit the board, cells: " +
                                    std::to_string(start.cells.size()));
    }
    // The key width is a template argument, so the run-time word count picks an instance here. The
    // codec allows at most four words, which leaves only four for the default.
    switch (codec.Words()) {
        case 1:
            return Search<1>(start, options);
        case 2:
            return Search<2>(start, options);
        case 3:
            return Search<3>(start, options);
        default:
            return Search<4>(start, options);
    }
}

template <int W>
SearchResult Solver::Search(const Position& start, const SearchOptions& options) const {
    // The search recognizes completion only on a swipe, so a finished start is answered here, with
    // an empty solution.
    if (start.openGoals == 0) {
        // Nothing left to do: the level is complete as it stands.
        SearchResult result;
        result.status = SearchResult::Status::SOLVED;
        result.exhausted = true;
        return result;
    }
    StateSet<W> set;
    NoObserver observer;
    SearchEnd end;
    SearchResult result = Explore<W>(board, codec, start, options, set, observer, end);
    if (end.found) {
        // Needs the set still alive: the path is rebuilt from its keys and parent links.
        result.solution = SolutionPath<W>(board, codec, set, end);
    }
    return result;
}

}  // namespace Game::Solver
