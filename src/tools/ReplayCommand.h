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

namespace Engine {
class DirectoryResourceFolder;
}

namespace App {

// What the command line asked for.
struct ReplayOptions {
    // Set for a shipped level given as P-L; otherwise `levelPath` names a level file.
    std::optional<Tolvik::Levels::Core::LevelId> levelId;
    std::string levelPath;
    std::optional<std::string> moves;
    bool json = false;
    // For designers' scripts: the run fails unless the level ends completed.
    bool check = false;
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

// A headless game that replays one level after another, as `burrow replay` does: the game
// scene is built at the first replay and kept, and each later replay starts its level afresh,
// as a new game would (a fresh progress record, the in-game menu, the level's first frame).
// For many replays in one process (the fuzz target); holds the process's services while it
// lives.
class ReplayGame {
  public:
    // The game's frame, in which a move settles as in the window.
    static constexpr float FRAME_SECONDS = HeadlessGame::FRAME_SECONDS;

    // `settleSeconds`: the frame time while a move plays out. Moves are planned whole at the
    // swipe, so longer frames change no outcome, only how many frames it takes.
    explicit ReplayGame(const GlobalOptions& options, float settleSeconds = FRAME_SECONDS,
                        SwipeInput input = &QueueSwipe);
    ReplayGame(const ReplayGame&) = delete;
    ReplayGame& operator=(const ReplayGame&) = delete;

    // Plays the level with the moves of the options, or its stored solution. Bad input is a
    // UsageError.
    ReplayResult Play(const ReplayOptions& options, const ReplayStep& step = {});
    // `burrow replay` with these arguments, printing to `out`; errors as RunReplay's.
    int Replay(const std::vector<std::string>& args, std::ostream& out);

  private:
    std::shared_ptr<Engine::DirectoryResourceFolder> shipped;
    HeadlessGame game;
    // Built at the first replay that gets as far, and kept for the next ones.
    std::optional<GameSceneSetup> setup;
};

// One replay on a game of its own, over the resource folder of the global options.
ReplayResult PlayReplay(const ReplayOptions& options, const GlobalOptions& globalOptions,
                        const ReplayStep& step = {});

// `burrow replay LEVEL [--moves "..."] [--json] [--check] [--seed N]`: plays the level
// headlessly through the game scene and prints what each swipe did. With --check, a level that
// does not end completed is an error (exit 1) once everything is printed.
int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options);
// The same, printing to `out`; errors are thrown (UsageError for bad input).
int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options,
              std::ostream& out);
// The same with swipes that reach the board as `input` makes them.
int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options, std::ostream& out,
              const SwipeInput& input);

}  // namespace App
