#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "guidance/Solution.h"

namespace Game::Solutions {

// Turns a level's solution string into a Solution. Made afresh at every level start by each
// user; never cached across levels.
class SolutionFactory {
  public:
    // nullptr for the empty string (no solution). A plain split at every space: two spaces in
    // a row or a space at either end give an empty move, which fails like any malformed move.
    // Throws std::invalid_argument naming the move (see Levels::SolutionNotation); the level
    // reader rejects such strings before a level is played.
    static std::shared_ptr<const Solution> Create(const std::string& solutionString);
    // "x,z,D"; pieces after the third are ignored. Throws std::invalid_argument "Not an
    // integer: ", "Too few parts in move: " or the direction's error.
    static SolutionMove ToMove(std::string_view moveString);
};

}  // namespace Game::Solutions
