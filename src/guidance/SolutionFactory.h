#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "guidance/Solution.h"

namespace Game::Solutions {

// Parses the solution notation: moves "x,z,D" separated by single spaces.
class SolutionFactory {
  public:
    // nullptr for the empty string (no solution). A plain split: two spaces in a row or a space
    // at either end give an empty move, which fails like any malformed move.
    static std::shared_ptr<const Solution> Create(const std::string& solutionString);
    // Pieces after the third are ignored. Throws std::invalid_argument "Not an integer: " for a
    // bad x or z, "Too few parts in move: " for fewer than three pieces, and the direction's
    // error for a letter other than N, W, E, S.
    static SolutionMove ToMove(std::string_view moveString);
};

}  // namespace Game::Solutions
