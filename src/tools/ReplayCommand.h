#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "app/PlayerMoves.h"
#include "board/LevelId.h"
#include "tools/HeadlessGame.h"

namespace App {

// What the command line asked for.
struct ReplayOptions {
    // Set for a shipped level given as P-L; otherwise `levelPath` names a level file.
    std::optional<Tolvik::Levels::Core::LevelId> levelId;
    std::string levelPath;
    std::optional<std::string> moves;
    bool json = false;
    std::uint64_t seed = 1;
};

// Throws UsageError for anything it does not understand.
ReplayOptions ParseReplayOptions(const std::vector<std::string>& args);

// What a replay played: the level's source ("level 2-6" or the path), every step, and the
// phase, the moves left and the board at the end.
struct ReplayResult {
    std::string source;
    std::vector<MoveRecord> moves;
    std::string phase;
    int movesLeft = 0;
    BoardRecord board;
};

// Sees the game once the level has started (no moves yet) and after each step.
using ReplayStep = std::function<void(const HeadlessGame& game, const ReplayResult& soFar)>;

// Plays the level with the moves of the options, or its stored solution, on a headless game
// over the resource folder of the global options. Bad input is a UsageError.
ReplayResult PlayReplay(const ReplayOptions& options, const GlobalOptions& globalOptions,
                        const ReplayStep& step = {});

// `burrow replay LEVEL [--moves "..."] [--json] [--seed N]`: plays the level headlessly
// through the game scene and prints what each swipe did.
int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options);
// The same, printing to `out`; errors are thrown (UsageError for bad input).
int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options,
              std::ostream& out);

}  // namespace App
