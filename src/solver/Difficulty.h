// The difficulty measure of a level, built from its analysis.
#pragma once

#include <optional>

#include "solver/LevelAnalysis.h"

namespace Game::Solver {

// The measure, or nothing when the analysis could not explore the whole level or the level has
// no solution. Rounded to one decimal; see assets/Levels/README.md for what it weighs and why.
std::optional<double> Difficulty(const LevelAnalysis& analysis);

}  // namespace Game::Solver
