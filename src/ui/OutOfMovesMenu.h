// Opens when the move budget is used up and the level is not completed: take a move back,
// start again, or buy one more move.
#pragma once

#include <functional>

#include "foundation/Callback.h"
#include "platform/Ref.h"
#include "ui/OutcomeMenu.h"

#include <vector>

#include "platform/RectTransform.h"

namespace Engine {
class GameObject;
}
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
    // Whether a move is for sale this time (a level outside the packs may sell none); unset:
    // always. Without it the card shows `messageWithoutExtraMove` in place of `message`.
    std::function<bool()> extraMoveOffered;
    Engine::Ref<Engine::GameObject> extraMoveButton;
    Engine::Ref<Engine::GameObject> message;
    Engine::Ref<Engine::GameObject> messageWithoutExtraMove;
    // Without the move the card closes up: it is `extraMoveHeight` shorter, and the buttons
    // above the move's place (`closingUp`, pinned to the card's bottom) come down as much.
    Engine::Ref<Engine::RectTransform> card;
    std::vector<Engine::Ref<Engine::RectTransform>> closingUp;
    float extraMoveHeight = 0.0f;

    void Awake() override;
    // The extra move shown or hidden for the level on the board.
    void TransitionInStarting() override;
    bool OffersExtraMove() const { return !extraMoveOffered || extraMoveOffered(); }

    // Undo gives a move back too.
    void UndoClicked();
    void RestartClicked();
    // After the coins were taken: exactly one move, the board as it was, the in-game menu.
    void ExtraMoveTriggered();

  private:
    float closedUpBy = 0.0f;
};

}  // namespace Game::UI::OutOfMoves
