#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "board/Direction.h"

namespace Game::Levels {

// One move written in the solution notation: the creature on (x, z) swiped towards direction.
struct NotatedMove {
    std::int32_t x = 0;
    std::int32_t z = 0;
    const Tolvik::Data::Spatial::Direction* direction = nullptr;
};

// The notation of level solutions: moves "x,z,D" separated by single spaces. It lives with the
// level files, so that reading a level can check its solution; the guidance builds its
// solutions from it.
class SolutionNotation {
  public:
    // No moves for the empty string. A plain split: two spaces in a row or a space at either
    // end give an empty move, which fails like any malformed move. Throws std::invalid_argument
    // "Bad move N \"<move>\": " followed by the move's own error.
    static std::vector<NotatedMove> Parse(std::string_view solutionString);
    // Pieces after the third are ignored. Throws std::invalid_argument "Not an integer: " for a
    // bad x or z, "Too few parts in move: " for fewer than three pieces, and the direction's
    // error for a letter other than N, W, E, S.
    static NotatedMove ParseMove(std::string_view moveString);
};

}  // namespace Game::Levels
