// The out-of-moves menu: a move back, the level afresh, or one more move for coins.
#include "ui/OutOfMovesMenu.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "progress/CurrentLevel.h"
#include "services/GameAnalytics.h"
#include "ui/GameMenu.h"
#include "ui/Menus.h"

namespace Game::UI::OutOfMoves {

void OutOfMovesMenu::Awake() {
    RequireWired(currentLevel.IsAlive(), "OutOfMovesMenu", "the CurrentLevel");
    RequireWired(analytics.IsAlive(), "OutOfMovesMenu", "the GameAnalytics");
    RequireWired(static_cast<bool>(undoClicked), "OutOfMovesMenu", "an undo listener");
    RequireWired(static_cast<bool>(restartClicked), "OutOfMovesMenu", "a restart listener");
    RequireWired(static_cast<bool>(extraMoveGranted), "OutOfMovesMenu", "an extra-move listener");
}

void OutOfMovesMenu::TransitionInStarting() {
    // Asked once, so the button, the two messages and the card's height all follow the same
    // answer.
    const bool offered = OffersExtraMove();
    for (auto [object, shown] :
         {std::pair{extraMoveButton.Get(), offered}, std::pair{message.Get(), offered},
          std::pair{messageWithoutExtraMove.Get(), !offered}}) {
        if (object != nullptr) {
            object->SetActive(shown);
        }
    }
    const float by = offered ? 0.0f : extraMoveHeight;
    // Only the difference from the shift already applied is added, so reopening the menu doesn't
    // shrink the card twice. With extraMoveHeight 120, the first opening without an offer takes
    // 120 off the card and lowers the buttons by 120; a later one with an offer has a difference
    // of -120 and restores both.
    if (by != closedUpBy && card) {
        card->sizeDelta.y -= by - closedUpBy;
        for (const auto& rect : closingUp) {
            if (rect) {
                rect->anchoredPosition.y -= by - closedUpBy;
            }
        }
        closedUpBy = by;
    }
}

void OutOfMovesMenu::UndoClicked() {
    undoClicked();
    menus->Transition<Game::GameMenu>();
}

void OutOfMovesMenu::RestartClicked() {
    // Unlike UndoClicked, this starts no transition itself; what follows is up to the listener.
    restartClicked();
}

void OutOfMovesMenu::ExtraMoveTriggered() {
    if (!OffersExtraMove()) {
        return;
    }
    auto* gameMenu = menus->Get<Game::GameMenu>();
    // The move is added before the listener and the transition run, so both come after the count
    // has changed.
    gameMenu->IncrementMovesLeft();
    extraMoveGranted();
    menus->Transition(*gameMenu);
    analytics->CoinMove(currentLevel->id);
}

}  // namespace Game::UI::OutOfMoves
