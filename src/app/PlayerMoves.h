// The player's moves on the assembled game scene: swipes, undo, restart, and their notation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// How a swipe reaches the board; the frame after it has to start the move. QueueSwipe by
// default; the tests give the keyboard's way and the mouse's through the camera, to compare.
using SwipeInput =
    std::function<void(Engine::Scene& scene, const GameScene& parts, const ReplaySwipe& swipe)>;

// A press of undo on the menu that is open, as the player would make it: the in-game menu's
// button, or that of the death and out-of-moves menus, which take the fatal move back and
// return to the in-game menu; then the frames until a menu transition it started has ended.
// Answers why nothing was undone ("level over"
// after a completed level, "nothing to undo"), or empty.
std::string PressUndo(Engine::Scene& scene, const GameScene& parts);

// A press of restart on the menu that is open: the in-game menu's button once a counted move
// has been made, or that of the death and out-of-moves menus; the level starts again with its
// full budget, keeping the hints taken, and the in-game menu returns. When the skip-level
// offer comes up instead, its restart is chosen. Then the frames until a menu transition has
// ended. Answers why nothing was
// restarted ("level over" after a completed level, "nothing to restart"), or empty.
std::string PressRestart(Engine::Scene& scene, const GameScene& parts);

}  // namespace App
