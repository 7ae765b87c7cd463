#include "ui/GameMenu.h"

#include <stdexcept>

#include "play/UndoManager.h"
#include "play/InputManager.h"
#include "play/LevelStarter.h"
#include "ui/MovesLeft.h"

namespace Game::UI::Game {

void GameMenu::LevelStarted(const Levels::Level& level) {
    titleLevel = level.id;
    SetRestartEnabled(false);
}

MovesLeft& GameMenu::RequireMovesLeft() const {
    MovesLeft* counter = movesLeft.Get();
    if (counter == nullptr) {
        throw std::logic_error("GameMenu has no MovesLeft");
    }
    return *counter;
}

void GameMenu::SetMovesLeft(int levelMoves) {
    RequireMovesLeft().SetValue(levelMoves);
}
void GameMenu::IncrementMovesLeft() {
    RequireMovesLeft().Increment();
}
void GameMenu::DecrementMovesLeft() {
    RequireMovesLeft().Decrement();
}
int GameMenu::GetMovesLeft() const {
    return RequireMovesLeft().GetMovesLeft();
}
bool GameMenu::AnyMovesLeft() const {
    return RequireMovesLeft().AnyMovesLeft();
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
    if (auto* undo = undoManager.Get()) {
        undo->Undo();
    }
}

void GameMenu::RestartClicked() {
    if (auto* starter = levelStarter.Get()) {
        starter->Restart();
    }
}

void GameMenu::TransitionInDone() {
    if (auto* input = inputManager.Get()) {
        input->SetIdle();
    }
}

void GameMenu::BackButtonPressed() {
    auto* input = inputManager.Get();
    if (input != nullptr && input->GetState() != Slots::InputManager::State::IDLE) {
        return;
    }
    Menu::BackButtonPressed();
}

}  // namespace Game::UI::Game
