#include "ui/GameMenu.h"

#include "ui/MovesLeft.h"

namespace Game::UI::Game {

void GameMenu::Awake() {
    RequireWired(movesLeft.IsAlive(), "GameMenu", "a MovesLeft");
    RequireWired(static_cast<bool>(undoClicked), "GameMenu", "an undo listener");
    RequireWired(static_cast<bool>(restartClicked), "GameMenu", "a restart listener");
    RequireWired(static_cast<bool>(transitionInDone), "GameMenu", "a transition-in listener");
    RequireWired(static_cast<bool>(swipeInProgress), "GameMenu", "a swipe-in-progress query");
}

void GameMenu::LevelStarted(const Levels::Level& level) {
    titleLevel = level.id;
    SetRestartEnabled(false);
}

void GameMenu::SetMovesLeft(int levelMoves) {
    movesLeft->SetValue(levelMoves);
}
void GameMenu::IncrementMovesLeft() {
    movesLeft->Increment();
}
void GameMenu::DecrementMovesLeft() {
    movesLeft->Decrement();
}
int GameMenu::GetMovesLeft() const {
    return movesLeft->GetMovesLeft();
}
bool GameMenu::AnyMovesLeft() const {
    return movesLeft->AnyMovesLeft();
}

void GameMenu::ControlReturningAfterMove(bool shouldOfferHint) {
    (void)shouldOfferHint;
    SetRestartEnabled(true);
}

void GameMenu::RefreshHintPanel(bool shouldOfferHint, int movesPerformed) {
    (void)movesPerformed;
    hintOffered = shouldOfferHint;
}

void GameMenu::UndoClicked() {
    undoClicked();
}

void GameMenu::RestartClicked() {
    restartClicked();
}

void GameMenu::TransitionInDone() {
    transitionInDone();
}

void GameMenu::BackButtonPressed() {
    if (swipeInProgress()) {
        return;
    }
    Menu::BackButtonPressed();
}

}  // namespace Game::UI::Game
