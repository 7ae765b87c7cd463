// The in-game menu's operations: the moves left, the buttons' states, and the hint flow.
#include "ui/GameMenu.h"

#include "guidance/Pointers.h"
#include "presentation/GameFx.h"
#include "progress/CurrentLevel.h"
#include "progress/Progress.h"
#include "services/GameAnalytics.h"
#include "ui/DisableableButton.h"
#include "ui/HintPanel.h"
#include "ui/LocalizedTemplateText.h"
#include "ui/Menus.h"
#include "ui/MovesLeft.h"

namespace Game::UI::Game {

// Passes the in-game menu's clicks on and keeps its widgets up to date. Clicks go to the listeners
// wired by the scene, or to an outside level's own callbacks where it has them; hints go through
// the pointers, the hint panel and the analytics. Awake demands wiring that later methods use
// unchecked, so it must run before them, and it leaves restart and undo disabled. The main-menu
// listener may stay empty.
void GameMenu::Awake() {
    RequireWired(movesLeft.IsAlive(), "GameMenu", "a MovesLeft");
    RequireWired(static_cast<bool>(undoClicked), "GameMenu", "an undo listener");
    RequireWired(static_cast<bool>(restartClicked), "GameMenu", "a restart listener");
    RequireWired(static_cast<bool>(transitionInDone), "GameMenu", "a transition-in listener");
    RequireWired(static_cast<bool>(swipeInProgress), "GameMenu", "a swipe-in-progress query");
    RequireWired(currentLevel.IsAlive(), "GameMenu", "the CurrentLevel");
    RequireWired(pointers.IsAlive(), "GameMenu", "the Pointers");
    RequireWired(hintPanel.IsAlive(), "GameMenu", "a HintPanel");
    RequireWired(currentLevelText.IsAlive(), "GameMenu", "the level's title");
    RequireWired(restartButton.IsAlive(), "GameMenu", "a restart button");
    RequireWired(undoButton.IsAlive(), "GameMenu", "an undo button");
    RequireWired(fx.IsAlive(), "GameMenu", "the GameFx");
    RequireWired(progress.IsAlive(), "GameMenu", "the Progress");
    RequireWired(analytics.IsAlive(), "GameMenu", "the GameAnalytics");
    SetRestartEnabled(false);
    SetUndoEnabled(false);
}

void GameMenu::LevelStarted(const Levels::Level& level) {
    titleLevel = level.id;
    hintPanel->LevelStarted(level);
    if (outsideLevel) {
        currentLevelText->localizedTemplate = outsideLevel->title;
        currentLevelText->Populate(outsideLevel->titleValues);
    } else {
        // Empty until an outside level has been played; until then the text still has the packs'
        // template.
        if (levelTitle) {
            currentLevelText->localizedTemplate = levelTitle;
        }
        // Pack 2, level 3 fills "Level {0}-{1}" as "Level 2-3".
        currentLevelText->Populate({level.id.packNo, level.id.levelNo});
    }
    SetRestartEnabled(false);
}

void GameMenu::PlayOutsideLevel(OutsideLevel outside) {
    // Skipped while an outside level is already on, or a second one in a row would save the first
    // one's title as the packs' template.
    if (!outsideLevel) {
        levelTitle = currentLevelText->localizedTemplate;
    }
    outsideLevel = std::move(outside);
    if (outsideLevel->title) {
        currentLevelText->localizedTemplate = outsideLevel->title;
        currentLevelText->Populate(outsideLevel->titleValues);
    }
}

void GameMenu::EndOutsideLevel() {
    if (outsideLevel && levelTitle) {
        // Restoring the template now, not at the next level start, lets a PlayOutsideLevel that
        // follows at once save the right one.
        currentLevelText->localizedTemplate = levelTitle;
    }
    outsideLevel.reset();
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

void GameMenu::SetRestartEnabled(bool enabled) {
    // The menu keeps its own copy of the flag, which IsRestartEnabled answers from, so changes
    // should go through here and not straight to the button.
    restartEnabled = enabled;
    restartButton->SetEnabled(enabled);
}

void GameMenu::SetUndoEnabled(bool enabled) {
    undoEnabled = enabled;
    undoButton->SetEnabled(enabled);
}

void GameMenu::ControlReturningAfterMove(bool shouldOfferHint) {
    (void)shouldOfferHint;
    SetRestartEnabled(true);
}

void GameMenu::RefreshHintPanel(bool shouldOfferHint, int movesPerformed) {
    hintOffered = shouldOfferHint;
    hintPanel->Refresh(shouldOfferHint, movesPerformed);
}

void GameMenu::UndoClicked() {
    undoClicked();
}

void GameMenu::PerformUndo() {
    menus->Transition(*this);
    undoClicked();
}

void GameMenu::RestartClicked() {
    restartClicked();
}

void GameMenu::MainMenuClicked() {
    // An outside level without its own way back falls through to the main-menu listener.
    if (outsideLevel && outsideLevel->backClicked) {
        outsideLevel->backClicked();
        return;
    }
    if (mainMenuClicked) {
        mainMenuClicked();
    }
}

void GameMenu::HintClicked() {
    if (outsideLevel && outsideLevel->hintClicked) {
        // The click ends here even when no hint was given, so the panel's choices don't open for
        // an outside level with its own hint.
        if (outsideLevel->hintClicked()) {
            hintPanel->HintAdded();
        }
        return;
    }
    hintPanel->HintClicked();
}

void GameMenu::VideoHintClicked() {
    if (!progress->HasRemaining(*progress->VideoHints())) {
        hintPanel->HighlightVideoHintTimer();
        return;
    }
    VideoHintTriggered();
}

// Consumes from the free hints without checking that one is left; the caller must do that first,
// as VideoHintClicked does.
void GameMenu::VideoHintTriggered() {
    progress->Consume(*progress->VideoHints());
    pointers->AddHint();
    hintPanel->HintAdded();
    fx->Play(fx->hint);
    analytics->VideoHint(currentLevel->id);
}

// Takes no payment itself and plays no sound, unlike the free hint, so calling it before the coins
// are taken would give the hint away.
void GameMenu::CoinHintTriggered() {
    pointers->AddHint();
    hintPanel->HintAdded();
    analytics->CoinHint(currentLevel->id);
}

void GameMenu::TransitionInDone() {
    transitionInDone();
}

void GameMenu::BackButtonPressed() {
    // The press is dropped, not kept for after the swipe.
    if (swipeInProgress()) {
        return;
    }
    Menu::BackButtonPressed();
}

}  // namespace Game::UI::Game
