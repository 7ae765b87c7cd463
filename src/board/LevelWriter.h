#pragma once

#include <string>

#include "board/LevelBlueprint.h"

namespace Game::Levels {

// Writes a blueprint in the level file format: compact JSON, keys in declaration order.
class LevelWriter {
  public:
    static std::string Write(const LevelBlueprint& blueprint);
};

}  // namespace Game::Levels
