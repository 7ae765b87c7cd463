#pragma once

#include <functional>

#include "board/Level.h"
#include "foundation/Callback.h"
#include "platform/Ref.h"
#include "ui/Menu.h"

namespace Game::Levels {
class CurrentLevel;
}
namespace Game::UI::Game {

class MovesLeft;

// The in-game menu: the level's title, the moves left, undo and restart. The hint panel and
// the buttons' widgets arrive with the menu screens; the menu keeps their state meanwhile.
// The level controllers sit above the menus: what the buttons do reaches them through the
// listeners below, which the scene assembly wires.
class GameMenu : public Tolvik::UI::Core::Menu {
  public:
    using Callback = Tolvik::Data::Events::Callback;

    Engine::Ref<Levels::CurrentLevel> currentLevel;
    Engine::Ref<MovesLeft> movesLeft;
    // The undo button: the undo manager takes the latest move back.
    Callback undoClicked;
    // The restart button: the level starter restarts, or offers to skip first.
    Callback restartClicked;
    // When the menu has come on screen: the swipe input starts afresh.
    Callback transitionInDone;
    // Whether a swipe is under way on the board; the back key waits for it.
    std::function<bool()> swipeInProgress;

    void Awake() override;

    // At every start and restart of a level: the title names it and restart is disabled.
    void LevelStarted(const Levels::Level& level);

    void SetMovesLeft(int levelMoves);
    void IncrementMovesLeft();
    void DecrementMovesLeft();
    int GetMovesLeft() const;
    bool AnyMovesLeft() const;

    void SetRestartEnabled(bool enabled) { restartEnabled = enabled; }
    void SetUndoEnabled(bool enabled) { undoEnabled = enabled; }
    bool IsRestartEnabled() const { return restartEnabled; }
    bool IsUndoEnabled() const { return undoEnabled; }
    // Enables restart; the hint is offered through RefreshHintPanel instead.
    void ControlReturningAfterMove(bool shouldOfferHint);
    // Called by the guidance pointers with whether a hint should be offered now.
    void RefreshHintPanel(bool shouldOfferHint, int movesPerformed);
    bool IsHintOffered() const { return hintOffered; }

    void UndoClicked();
    // The restart button: the level starter restarts, or offers to skip first.
    void RestartClicked();

    // The swipe input starts afresh when the menu has come on screen.
    void TransitionInDone() override;
    // Ignored during a swipe.
    void BackButtonPressed() override;

    // "pack-level", the values the title template is filled with.
    const Tolvik::Levels::Core::LevelId& GetTitleLevel() const { return titleLevel; }

  private:
    bool restartEnabled = false;
    bool undoEnabled = false;
    bool hintOffered = false;
    Tolvik::Levels::Core::LevelId titleLevel;
};

}  // namespace Game::UI::Game
