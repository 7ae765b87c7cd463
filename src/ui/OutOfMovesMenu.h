// Opens when the move budget is used up and the level is not completed: take a move back,
// start again, or buy one more move.
#pragma once

#include "foundation/Callback.h"
#include "platform/Ref.h"
#include "ui/OutcomeMenu.h"

namespace Game::Levels {
class CurrentLevel;
}
namespace Game::Tracking {
class GameAnalytics;
}

namespace Game::UI::OutOfMoves {

// Its extra-move button carries a coin action whose action is ExtraMoveTriggered.
class OutOfMovesMenu : public Common::OutcomeMenu {
  public:
    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<Tracking::GameAnalytics> analytics;
    Tolvik::Data::Events::Callback undoClicked;
    Tolvik::Data::Events::Callback restartClicked;
    // The level movement driver takes swipes again.
    Tolvik::Data::Events::Callback extraMoveGranted;

    void Awake() override;

    // Undo gives a move back too.
    void UndoClicked();
    void RestartClicked();
    // After the coins were taken: exactly one move, the board as it was, the in-game menu.
    void ExtraMoveTriggered();
};

}  // namespace Game::UI::OutOfMoves
