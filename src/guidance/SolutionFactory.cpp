/*
 * Builds solution moves from text that Levels::SolutionNotation parses; whole strings and single
 * moves both pass through FromNotation, so they come out alike.
 */
#include "guidance/SolutionFactory.h"

#include <vector>

#include "board/SolutionNotation.h"

namespace Game::Solutions {

namespace {

SolutionMove FromNotation(const Levels::NotatedMove& move) {
    // The direction is dereferenced without a test, so the notated move must carry one.
    return SolutionMove(move.x, move.z, *move.direction);
}

}  // namespace

std::shared_ptr<const Solution> SolutionFactory::Create(const std::string& solutionString) {
    if (solutionString.empty()) {
        return nullptr;
    }
    std::vector<SolutionMove> moves;
    for (const Levels::NotatedMove& move : Levels::SolutionNotation::Parse(solutionString)) {
        moves.push_back(FromNotation(move));
    }
    return std::make_shared<const Solution>(std::move(moves));
}

SolutionMove SolutionFactory::ToMove(std::string_view moveString) {
    return FromNotation(Levels::SolutionNotation::ParseMove(moveString));
}

}  // namespace Game::Solutions
