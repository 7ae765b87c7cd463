/*
 * Replays a level without a window and reports what its swipes did. ParseReplayOptions reads the
 * arguments, then ReplayGame::Play loads the level, takes the swipes from the given moves or the
 * stored solution, starts the scene and plays them in turn. A callback sees the game after the
 * start and after each swipe, which is how ReplayGame::Replay prints its progress. The scene setup
 * is built once for a ReplayGame and kept, while the random generator is seeded again for each
 * play. The free functions make a ReplayGame for a single run.
 */
#include "tools/ReplayCommand.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/LevelFormatError.h"
#include "guidance/SolutionFactory.h"
#include "platform/DirectoryResourceFolder.h"
#include "play/LevelStarter.h"
#include "progress/ProgressConfiguration.h"

namespace App {

// Options may stand before or after the level. Moves are parsed here only to reject bad ones; the
// text itself is kept, and Play parses it again.
ReplayOptions ParseReplayOptions(const std::vector<std::string>& args) {
    ReplayOptions options;
    bool haveLevel = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--moves") {
            options.moves = TakeValue(args, i);
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--seed") {
            options.seed = ParseSeed(TakeValue(args, i));
        } else if (arg.rfind("--", 0) == 0 && arg.size() > 2) {
            // A bare "--" is only two characters long and does not get here. Like an argument with
            // a single dash, it is taken as the level.
            throw UsageError("replay: unknown option " + arg);
        } else if (haveLevel) {
            throw UsageError("replay takes one level, got a second one: " + arg);
        } else {
            haveLevel = true;
            options.levelId = ParseLevelId(arg);
            // Whatever does not read as P-L is taken as a path, and whether the file exists shows
            // only when it is loaded. A file whose plain name reads as P-L is taken for the
            // shipped level.
            if (!options.levelId) {
                options.levelPath = arg;
            }
        }
    }
    if (!haveLevel) {
        throw UsageError("replay needs a level: P-L (such as 1-3) or the path of a level file");
    }
    if (options.moves) {
        ParseReplayMoves(*options.moves);  // fails early, before anything is loaded
    }
    return options;
}

namespace {

using Tolvik::Levels::Core::LevelId;

HeadlessLevel LoadLevel(const ReplayOptions& options) {
    try {
        // A level given by path is played as level 1 of a pack of its own that exists only in
        // this run.
        return options.levelId ? HeadlessGame::LoadShipped(*options.levelId)
                               : HeadlessGame::LoadFile(options.levelPath);
    } catch (const Game::Levels::LevelFormatError& error) {
        throw UsageError(error.what());
    }
}

// Turns the level's stored solution into swipes, each with the x and z of its move and the first
// letter of the direction's name. Without a solution the list is empty, and the replay ends right
// after the start.
std::vector<ReplaySwipe> SolutionSwipes(const HeadlessLevel& level) {
    std::shared_ptr<const Game::Solutions::Solution> solution;
    try {
        solution =
            Game::Solutions::SolutionFactory::Create(level.blueprint.metadata.solutionString);
    } catch (const std::exception& error) {
        throw UsageError(level.source + ": bad solutionString: " + error.what());
    }
    std::vector<ReplaySwipe> swipes;
    if (solution) {
        for (const auto& move : solution->GetMoves()) {
            swipes.push_back({move.GetX(), move.GetZ(), move.GetDirection().name[0]});
        }
    }
    return swipes;
}

}  // namespace

ReplayGame::ReplayGame(const GlobalOptions& options, float settleSeconds, SwipeInput input)
    : shipped(std::make_shared<Engine::DirectoryResourceFolder>(ResourceRoot(options))),
      game(ToolServices(shipped, 1)) {
    game.settleSeconds = settleSeconds;
    game.input = std::move(input);
}

ReplayResult ReplayGame::Play(const ReplayOptions& options, const ReplayStep& step) {
    // Seeding for each play lets a later replay on the same game begin from the same random state
    // as a first one with that seed.
    game.Services().random->Seed(options.seed);

    const HeadlessLevel level = LoadLevel(options);
    const std::vector<ReplaySwipe> swipes =
        options.moves ? ParseReplayMoves(*options.moves) : SolutionSwipes(level);
    try {
        // Called only for its exception; the result is dropped. With moves given, SolutionSwipes
        // does not run, so this is where a bad solutionString becomes a UsageError before the
        // scene starts.
        Game::Levels::LevelStarter::MoveBudget(level.blueprint);
    } catch (const std::exception& error) {
        throw UsageError(level.source + ": bad solutionString: " + error.what());
    }

    // Runs once for each ReplayGame, which also keeps the extra pack from being added again at
    // every replay.
    if (!setup) {
        setup = DefaultGameSceneSetup(*shipped);
        // Levels given by path are played as the one level of a pack of their own.
        Game::Assets::LevelPack pack;
        pack.number = HeadlessGame::LooseLevel().packNo;
        pack.levelCount = 1;
        setup->progressConfiguration.levelPacks.push_back(pack);
    }
    const auto& packs = setup->progressConfiguration.levelPacks;
    // The pack for loose levels was added to the list above, so looking for the number alone would
    // accept a shipped level that uses it. The first comparison refuses that case.
    if (!level.loose &&
        (level.id.packNo == HeadlessGame::LooseLevel().packNo ||
         std::none_of(packs.begin(), packs.end(), [&](const Game::Assets::LevelPack& pack) {
             return pack.number == level.id.packNo;
         }))) {
        throw UsageError(level.source + ": no level pack " + std::to_string(level.id.packNo) +
                         " in " + shipped->Describe());
    }
    if (level.loose) {
        game.AddLevelText(level.id, level.text);
    }
    game.Start(*setup, level.id);

    ReplayResult result;
    result.source = level.source;
    // An empty std::function throws when called, hence the test. This call comes before the first
    // swipe, while result.moves is still empty, and the printing step relies on that to recognise
    // the start.
    if (step) {
        step(game, result);
    }
    for (const ReplaySwipe& swipe : swipes) {
        result.moves.push_back(game.Play(swipe));
        if (step) {
            step(game, result);
        }
    }
    result.phase = game.Phase();
    result.movesLeft = game.MovesLeft();
    result.board = game.Board();
    // A replay ends with its saves written, so that nothing of it is under way in the next.
    game.FlushSaves();
    return result;
}

// With --json no step is set, so out receives a single JSON line at the end. Otherwise each step
// prints its picture as it happens.
int ReplayGame::Replay(const std::vector<std::string>& args, std::ostream& out) {
    const ReplayOptions options = ParseReplayOptions(args);
    ReplayStep printStep;
    if (!options.json) {
        printStep = [&out](const HeadlessGame& headless, const ReplayResult& soFar) {
            if (soFar.moves.empty()) {
                out << soFar.source << ", " << headless.MovesLeft() << " moves\n";
            } else {
                out << HeadlessGame::DescribeForText(soFar.moves.back()) << '\n';
            }
            out << headless.Picture();
        };
    }
    const ReplayResult result = Play(options, printStep);
    if (options.json) {
        out << HeadlessGame::ToJson(result.moves, result.phase, result.movesLeft, result.board)
                   .dump()
            << '\n';
    } else {
        out << result.phase << ", " << result.movesLeft << " moves left\n";
    }
    // Comes after the printing, so that a failed check still leaves the full output to look at.
    if (options.check && result.phase != "LEVEL_COMPLETED") {
        throw std::runtime_error(result.source + ": the replay ends in " + result.phase +
                                 ", not LEVEL_COMPLETED");
    }
    return 0;
}

ReplayResult PlayReplay(const ReplayOptions& options, const GlobalOptions& globalOptions,
                        const ReplayStep& step) {
    ReplayGame game(globalOptions);
    return game.Play(options, step);
}

int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options) {
    return RunReplay(args, options, std::cout);
}

int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options,
              std::ostream& out) {
    return RunReplay(args, options, out, &QueueSwipe);
}

// The other RunReplay overloads end up here, with std::cout and QueueSwipe as their defaults. The
// game lives for this one call.
int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options, std::ostream& out,
              const SwipeInput& input) {
    ReplayGame game(options, ReplayGame::FRAME_SECONDS, input);
    return game.Replay(args, out);
}

}  // namespace App
