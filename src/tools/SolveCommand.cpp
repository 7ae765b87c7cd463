/*
 * Runs the search for a shortest solution of one level and prints it, and supplies the option
 * parsing, movement rules, level loading and services that such a command needs. RunSolve takes
 * the command line first, then installs the services, and only then reads the rules and the level,
 * because CommandKindRules and LoadSolverLevel both work through the current services. The rules
 * and the blueprint together make the compact board, on which the solver runs. Bad input is turned
 * into a UsageError along the way, while a search without a solution is a normal result with its
 * own exit code.
 */
#include "tools/SolveCommand.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "board/AssetFormatError.h"
#include "board/CreatureKinds.h"
#include "board/LegConfiguration.h"
#include "board/LegConfigurationJson.h"
#include "board/LevelFormatError.h"
#include "board/LevelId.h"
#include "board/LevelReader.h"
#include "board/LevelRules.h"
#include "platform/DirectoryResourceFolder.h"
#include "platform/Services.h"
#include "solver/BlueprintLayout.h"
#include "solver/CompactBoard.h"
#include "solver/Solver.h"
#include "solver/StateSet.h"

namespace App {

namespace {

constexpr std::int64_t TICKS_PER_MS = Engine::TICKS_PER_SECOND / 1000;
using Engine::TICKS_PER_SECOND;

struct SolveOptions {
    // Empty means that no level has been given yet; ParseSolveOptions relies on this to spot a
    // second one.
    std::string level;
    std::uint64_t maxStates = Game::Solver::SearchOptions{}.maxStates;
};

SolveOptions ParseSolveOptions(const std::vector<std::string>& args) {
    SolveOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--max-states") {
            options.maxStates = ParseMaxStates(TakeValue(args, i), "--max-states");
        } else if (args[i].rfind("--", 0) == 0) {
            // rfind with position 0 can match only at the very start, so "a--b" is not an option
            // and goes on to be taken as the level.
            throw UsageError("solve: unknown option: " + args[i]);
        } else if (options.level.empty()) {
            options.level = args[i];
        } else {
            throw UsageError("solve: more than one level given: " + args[i]);
        }
    }
    // An empty argument leaves the level empty, so it is refused here as well.
    if (options.level.empty()) {
        throw UsageError("solve: no level given (burrow solve LEVEL [--max-states N])");
    }
    return options;
}

std::string Milliseconds(std::int64_t ticks) {
    // Whole tenths of a millisecond, cut and not rounded: 1234 tenths print as "123.4 ms".
    const std::int64_t tenths = ticks / (TICKS_PER_MS / 10);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " ms";
}

}  // namespace

std::uint64_t ParseCount(const std::string& text, const std::string& option) {
    const auto value = ParseDigits<std::uint64_t>(text);
    // Text that is not a number and a plain 0 end in the same error.
    if (!value || *value == 0) {
        throw UsageError(option + " needs a positive whole number: " + text);
    }
    return *value;
}

std::uint64_t ParseMaxStates(const std::string& text, const std::string& option) {
    // The solver cannot store more; a larger count would be cut without a word.
    constexpr std::uint64_t limit = Game::Solver::StateSet<1>::MAX_STATES - 1;
    // ParseCount has already refused zero and text that is not a number, so only the upper limit
    // is left to check.
    const std::uint64_t count = ParseCount(text, option);
    if (count > limit) {
        throw UsageError(option + " is at most " + std::to_string(limit) +
                         ", the most states the solver can store, not " + text);
    }
    return count;
}

Game::Solver::KindRules ShippedKindRules(const Engine::ResourceFolder& resources) {
    constexpr const char* KINDS = "config/creatures.json";
    constexpr const char* LEGS = "config/leg-configuration.json";
    const auto kindsText = resources.ReadText(KINDS);
    const Game::Assets::CreatureKinds kinds =
        kindsText ? Game::Assets::CreatureKinds::Parse(*kindsText, KINDS)
                  : Game::Assets::CreatureKinds::Default();
    const auto legsText = resources.ReadText(LEGS);
    const Game::Assets::LegConfiguration lc =
        legsText ? Game::Assets::LegConfigurationJson::Parse(*legsText, LEGS)
                 : Game::Assets::LegConfiguration{};
    using Game::Solver::Locomotion;
    // The loop below replaces the rule of every kind, so the defaults last only in fields that
    // this function does not set.
    Game::Solver::KindRules rules = Game::Solver::KindRules::Default();
    rules.retreatTravel = lc.retreatTravelDistance;
    // The loop index serves both as the CharacterType value and as the place in rules.kinds, so
    // the two must keep the same numbering.
    for (int type = 0; type < Game::Solver::KindRules::KIND_COUNT; ++type) {
        const auto& kind = kinds.Get(static_cast<Game::Levels::CharacterType>(type));
        Game::Solver::KindRule& rule = rules.kinds[type];
        if (kind.movement == "ground") {
            rule = {Locomotion::GROUND, kind.Int("travelDistance")};
        } else if (kind.movement == "crawl") {
            rule = {Locomotion::CRAWL, kind.Int("travelDistance")};
        } else if (kind.movement == "fly") {
            rule = {Locomotion::FLY, kind.Int("travelDistance")};
        } else if (kind.movement == "jump") {
            // Jumping and pushing kinds get a fixed 1; a travelDistance in their record is not
            // read.
            rule = {Locomotion::JUMP, 1};
        } else if (kind.movement == "push") {
            rule = {Locomotion::PUSH, 1};
        } else {
            // Stopping here keeps a new movement in the record from being searched under the
            // default rule of its kind.
            throw std::invalid_argument(std::string(KINDS) +
                                        ": movement unknown to the solver: " + kind.movement);
        }
    }
    return rules;
}

Game::Solver::KindRules CommandKindRules() {
    try {
        return ShippedKindRules(*Engine::Services::Current().resources);
    } catch (const std::exception& error) {
        throw UsageError(error.what());
    }
}

SolverLevel LoadSolverLevel(const std::string& text, const Game::Solver::KindRules& rules) {
    SolverLevel level;
    try {
        // The level id is tried first, so text that reads as an id is never looked up as a path.
        if (const auto id = ParseLevelId(text)) {
            level.source = Game::Levels::LevelReader::SourceName(*id);
            level.blueprint = Game::Levels::LevelReader::ReadFromResources(*id).blueprint;
        } else {
            level.source = text;
            level.blueprint = Game::Levels::LevelReader::ReadFromFileSystem(text);
        }
    } catch (const Game::Levels::LevelFormatError& error) {
        // Only format errors are reworded here; any other exception from the reader goes on to the
        // caller.
        throw UsageError(error.what());
    }
    // The same rules and words as `burrow verify`.
    if (const auto problems = Game::Levels::LevelRules::Problems(level.blueprint);
        !problems.empty()) {
        std::string text;
        for (const std::string& problem : problems) {
            // Two problems "a" and "b" become "a; b". This text hides the parameter, whose content
            // is no longer needed because level.source names the level.
            text += (text.empty() ? "" : "; ") + problem;
        }
        throw UsageError(level.source + ": " + text);
    }
    try {
        level.board = std::make_unique<Game::Solver::CompactBoard>(
            Game::Solver::LayoutOf(level.blueprint), rules);
    } catch (const std::invalid_argument& error) {
        throw UsageError(level.source + ": " + error.what());
    }
    return level;
}

Engine::Services SolverServices(const GlobalOptions& options) {
    return ToolServices(std::make_shared<Engine::DirectoryResourceFolder>(ResourceRoot(options)),
                        1);
}

int RunSolve(const std::vector<std::string>& args, const GlobalOptions& options) {
    return RunSolve(args, options, std::cout, std::cerr);
}

int RunSolve(const std::vector<std::string>& args, const GlobalOptions& globalOptions,
             std::ostream& out, std::ostream& err) {
    const SolveOptions options = ParseSolveOptions(args);
    // Must stand before CommandKindRules and LoadSolverLevel, and must last until the clock has
    // been read for the final time.
    Engine::ScopedServices scoped(SolverServices(globalOptions));
    const Game::Solver::KindRules rules = CommandKindRules();
    const SolverLevel level = LoadSolverLevel(options.level, rules);

    const Engine::Clock& clock = *Engine::Services::Current().clock;
    const std::int64_t start = clock.UtcNowTicks();
    // The first report is due after a full second, so a short search prints no progress at all.
    std::int64_t nextReport = start + TICKS_PER_SECOND;
    Game::Solver::SearchOptions search;
    search.maxStates = options.maxStates;
    // The callback holds references to locals of this function, which all outlive the Solve call
    // below.
    search.progress = [&](const Game::Solver::SearchProgress& p) {
        const std::int64_t now = clock.UtcNowTicks();
        if (now < nextReport) {
            return;
        }
        // Counted from now and not from the missed deadline, so a late call causes no burst. With
        // calls at 1.0, 1.4 and 3.7 s, the first and the last report, and the next is due at 4.7
        // s.
        nextReport = now + TICKS_PER_SECOND;
        err << "solving: depth " << p.depth << ", " << p.states << " states, "
            << (now - start) / TICKS_PER_SECOND << " s\n"
            << std::flush;
    };
    const Game::Solver::Solver solver(*level.board);
    const Game::Solver::SearchResult result = solver.Solve(search);
    // Taken before anything is printed, so that slow output does not count as solving time.
    const std::int64_t elapsed = clock.UtcNowTicks() - start;

    using Status = Game::Solver::SearchResult::Status;
    switch (result.status) {
        case Status::SOLVED:
            out << Game::Solver::FormatSolution(result.solution) << "\n"
                << "length: " << result.solution.size() << "\n";
            break;
        case Status::UNSOLVABLE:
            out << "unsolvable\n";
            break;
        case Status::GAVE_UP:
            out << "gave up\n";
            break;
    }
    out << "states: " << result.states << "\n"
        << "time: " << Milliseconds(elapsed) << "\n";
    // Unsolvable and gave up share exit code 1; only the printed word tells them apart.
    return result.status == Status::SOLVED ? 0 : 1;
}

}  // namespace App
