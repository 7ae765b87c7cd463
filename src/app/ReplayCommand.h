#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "board/LevelId.h"

namespace Engine {
class Scene;
}

namespace App {

struct GameScene;

// One step of a replay: the creature on (x, z) swiped towards a direction letter (N, W, E, S),
// or a press of undo or of restart.
struct ReplaySwipe {
    std::int32_t x = 0;
    std::int32_t z = 0;
    char direction = 'N';
    bool undo = false;
    bool restart = false;

    // "x,z,D", the notation of the level solutions, "U" or "R".
    std::string Text() const;
};

// The steps of a move string in the notation of the level solutions, with "U" for a press of
// undo and "R" for a press of restart ("2,1,E U 3,1,N R"). Blanks around and between moves are
// tolerated; anything else that is not a move is a UsageError naming the bad piece.
std::vector<ReplaySwipe> ParseReplayMoves(const std::string& moves);

// Why the level would refuse the swipe ("no creature there", say), or empty when it takes it.
std::string CheckSwipe(const GameScene& parts, const ReplaySwipe& swipe);

// Queues the swipe as the window's pointer makes it: a press on the creature's cell centre, a
// drag to the neighbour's centre and a release there. The next frame plays it.
void QueueSwipe(Engine::Scene& scene, const GameScene& parts, const ReplaySwipe& swipe);

// A press of undo on the menu that is open, as the player would make it: the in-game menu's
// button, or that of the death and out-of-moves menus, which take the fatal move back and
// return to the in-game menu; then one frame. Answers why nothing was undone ("level over"
// after a completed level, "nothing to undo"), or empty.
std::string PressUndo(Engine::Scene& scene, const GameScene& parts);

// A press of restart on the menu that is open: the in-game menu's button once a counted move
// has been made, or that of the death and out-of-moves menus; the level starts again with its
// full budget, keeping the hints taken, and the in-game menu returns. When the skip-level
// offer comes up instead, its restart is chosen. Then one frame. Answers why nothing was
// restarted ("level over" after a completed level, "nothing to restart"), or empty.
std::string PressRestart(Engine::Scene& scene, const GameScene& parts);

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

// How a swipe reaches the board; the frame after it has to start the move. QueueSwipe by
// default; the tests give the keyboard's way and the mouse's through the camera, to compare.
using SwipeInput =
    std::function<void(Engine::Scene& scene, const GameScene& parts, const ReplaySwipe& swipe)>;

// A headless game that replays one level after another, as `burrow replay` does: the game
// scene is built at the first replay and kept, and each later replay starts its level afresh,
// as a new game would (a fresh progress record, the in-game menu, the level's first frame).
// For many replays in one process (the fuzz target); holds the process's services while it
// lives.
class ReplayGame {
  public:
    // The game's frame, in which a move settles as in the window.
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    // `settleSeconds`: the frame time while a move plays out. Moves are planned whole at the
    // swipe, so longer frames change no outcome, only how many frames it takes.
    explicit ReplayGame(const GlobalOptions& options, float settleSeconds = FRAME_SECONDS,
                        SwipeInput input = &QueueSwipe);
    ~ReplayGame();
    ReplayGame(const ReplayGame&) = delete;
    ReplayGame& operator=(const ReplayGame&) = delete;

    // `burrow replay` with these arguments, printing to `out`; errors as RunReplay's.
    int Replay(const std::vector<std::string>& args, std::ostream& out);

  private:
    struct State;
    std::unique_ptr<State> state;
    float settleSeconds;
    SwipeInput input;
};

// `burrow replay LEVEL [--moves "..."] [--json] [--check] [--seed N]`: plays the level
// headlessly through the game scene and prints what each swipe did. With --check, a level that
// does not end completed is an error (exit 1) once everything is printed.
int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options);
// The same, printing to `out`; errors are thrown (UsageError for bad input).
int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options,
              std::ostream& out);

// The same, with the swipes reaching the board through `input`.
int RunReplay(const std::vector<std::string>& args, const GlobalOptions& options, std::ostream& out,
              const SwipeInput& input);

}  // namespace App
