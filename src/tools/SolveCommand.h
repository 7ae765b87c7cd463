#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "board/LevelBlueprint.h"
#include "platform/Services.h"
#include "solver/CompactBoard.h"
#include "solver/KindRules.h"

namespace App {

// A level read for the solver: where it came from, its blueprint and its compact board.
struct SolverLevel {
    std::string source;  // "level 2-15" or the path
    Game::Levels::LevelBlueprint blueprint;
    std::unique_ptr<Game::Solver::CompactBoard> board;
};

// Reads LEVEL (P-L for a shipped level, otherwise a path to a level file) through the process's
// resource folder. Bad level data and levels the solver cannot model are UsageErrors naming the
// level.
SolverLevel LoadSolverLevel(const std::string& level, const Game::Solver::KindRules& rules);

// The movement of each creature kind as the game's creature templates have it: the creature-kinds
// and leg-configuration asset records of the resource folder (the defaults in code where a record
// is not there). Throws for a record that is wrong or a movement the solver does not know.
Game::Solver::KindRules ShippedKindRules(const Engine::ResourceFolder& resources);

// ShippedKindRules of the current services' resource folder, for a command: a wrong record is
// a UsageError.
Game::Solver::KindRules CommandKindRules();

// The services of the solver's commands: the resource folder (--data-dir or the search), the
// system clock, and in-memory stand-ins for everything else, so that the player's saves and
// settings are never touched.
Engine::Services SolverServices(const GlobalOptions& options);

// A positive count option such as --max-states; UsageError otherwise.
std::uint64_t ParseCount(const std::string& text, const std::string& option);
// A --max-states count: positive, and no more than the solver can store; UsageError naming the
// limit otherwise.
std::uint64_t ParseMaxStates(const std::string& text, const std::string& option);

// `burrow solve LEVEL [--max-states N]`: a shortest solution of a level (fewest counted moves),
// found by breadth-first search over the solver's compact board. LEVEL is P-L for a shipped
// level or a path to a level file. Exit 0 when solved, 1 when unsolvable or the limit was
// reached, 2 for bad input.
int RunSolve(const std::vector<std::string>& args, const GlobalOptions& options);
// The same on the given streams; progress of a long search goes to `err`.
int RunSolve(const std::vector<std::string>& args, const GlobalOptions& options, std::ostream& out,
             std::ostream& err);

}  // namespace App
