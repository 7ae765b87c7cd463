#pragma once

#include <cstdint>
#include <string>

#include "board/Direction.h"

namespace Game::Solutions {

// One swipe of a level's solution: the cell whose creature is swiped and the direction.
class SolutionMove {
  public:
    using Direction = Tolvik::Data::Spatial::Direction;

    SolutionMove(std::int32_t x, std::int32_t z, const Direction& direction)
        : x(x), z(z), direction(&direction) {}

    std::int32_t GetX() const { return x; }
    std::int32_t GetZ() const { return z; }
    const Direction& GetDirection() const { return *direction; }

    // The move in solution notation: "x,z,D".
    std::string DebugOutput() const {
        return std::to_string(x) + "," + std::to_string(z) + "," + direction->name;
    }

  private:
    std::int32_t x;
    std::int32_t z;
    const Direction* direction;
};

}  // namespace Game::Solutions
