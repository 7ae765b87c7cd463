#pragma once

#include "board/LevelId.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Game::Levels {
class CurrentLevel;
class LevelStarter;
}  // namespace Game::Levels
namespace Game::Persistence {
class Progress;
}
namespace Game::UI::Game {
class GameMenu;
}
namespace Game::Undos::Core {
class UndoManager;
}
namespace Tolvik::UI::Core {
class Menus;
}

namespace App {

class DailyGame;

// Keys of the desktop game for what the menus' buttons do on the phone:
// - Z or U (so Ctrl+Z too), or a controller's X: undo, in play and after a fall or running out
//   of moves;
// - R, or a controller's Y: restart, once there is something to restart (the skip-level offer
//   may come first; R there restarts without asking again);
// - N: the next level, once the current one is completed (also after a delay on its own);
// - Escape (a controller's B is the same back key): from a fall or out of moves back to the
//   board, from a completion on to the next level, and from the board out of the game (out of
//   the daily puzzle first, when it is on).
// A controller's Start is kept for the menu that the main menu brings.
class DesktopShortcuts : public Engine::Component {
  public:
    Engine::Ref<Tolvik::UI::Core::Menus> menus;
    Engine::Ref<Game::UI::Game::GameMenu> gameMenu;
    Engine::Ref<Game::Undos::Core::UndoManager> undoManager;
    Engine::Ref<Game::Levels::LevelStarter> levelStarter;
    Engine::Ref<Game::Levels::CurrentLevel> currentLevel;
    Engine::Ref<Game::Persistence::Progress> progress;
    // Optional: with it, Escape leaves the daily puzzle, and N or Escape go on from its
    // outcome.
    Engine::Ref<DailyGame> dailyGame;
    // Seconds a completion is shown before the next level starts by itself; 0 or less waits
    // for the key.
    float autoAdvanceSeconds = 1.6f;

    void Update(float dt) override;

    // What the keys do; each answers whether it did something.
    bool Undo();
    bool Restart();
    bool NextLevel();
    // Back out of the current screen; false when there is nowhere to go back to.
    bool Back();

    enum class Screen {
        PLAYING = 0,
        FELL = 1,
        OUT_OF_MOVES = 2,
        COMPLETED = 3,
        PACK_COMPLETED = 4,
        SKIP_OFFER = 5,
        DAILY_COMPLETED = 6
    };
    Screen CurrentScreen() const;

  private:
    void BackToTheBoard();

    float completedFor = 0.0f;
};

}  // namespace App
