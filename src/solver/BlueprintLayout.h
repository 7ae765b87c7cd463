#pragma once

#include "board/LevelBlueprint.h"
#include "solver/CompactBoard.h"

namespace Game::Solver {

// Conversions between the level file's records and the solver's copy of them.
LevelLayout LayoutOf(const Levels::LevelBlueprint& blueprint);
Levels::LevelBlueprint BlueprintOf(const LevelLayout& layout);

}  // namespace Game::Solver
