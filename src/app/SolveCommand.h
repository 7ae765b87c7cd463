#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "board/LevelBlueprint.h"
#include "solver/CompactBoard.h"

namespace App {

// A level read for the solver: where it came from, its blueprint and its compact board.
struct SolverLevel {
    std::string source;  // "level 2-15" or the path
    Game::Levels::LevelBlueprint blueprint;
    std::unique_ptr<Game::Solver::CompactBoard> board;
};

// Reads LEVEL (P-L for a shipped level, otherwise a path to a level file). Needs the services
// that RunSolve sets. Bad level data and levels the solver cannot model are UsageErrors naming
// the level.
SolverLevel LoadSolverLevel(const std::string& level);

// A positive count option such as --max-states; UsageError otherwise.
std::uint64_t ParseCount(const std::string& text, const std::string& option);

// `burrow solve LEVEL [--max-states N]`: a shortest solution of a level (fewest counted moves),
// found by breadth-first search over the solver's compact board. LEVEL is P-L for a shipped
// level or a path to a level file. Exit 0 when solved, 1 when unsolvable or the limit was
// reached, 2 for bad input.
int RunSolve(const std::vector<std::string>& args, const GlobalOptions& options);
// The same on the given streams; progress of a long search goes to `err`.
int RunSolve(const std::vector<std::string>& args, const GlobalOptions& options, std::ostream& out,
             std::ostream& err);

}  // namespace App
