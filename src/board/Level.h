#pragma once

#include "board/LevelBlueprint.h"
#include "board/LevelId.h"

namespace Game::Levels {

// A level's id paired with its parsed file.
struct Level {
    Tolvik::Levels::Core::LevelId id;
    LevelBlueprint blueprint;
};

}  // namespace Game::Levels
