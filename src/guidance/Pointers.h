#pragma once

#include "board/Level.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Game::Slots {
class Slot;
}
namespace Game::Moves::Core {
class Move;
}
namespace Game::UI::Game {
class GameMenu;
}
namespace Tolvik::Data::Spatial {
class Direction;
}

namespace Game::Guidance {

// The guidance controller on the level's object: which solution moves are due, whether a
// swipe is the one shown, and whether a hint should be offered. It follows the counting moves
// as they are played and undone. Until the pointers read the level's solution, no move is ever
// due: every swipe is approved and no hint is offered.
class Pointers : public Engine::Component {
  public:
    Engine::Ref<UI::Game::GameMenu> gameMenu;
    int tutorialPointerCount = 0;
    // Solution moves with an index below this are shown and forced; grows with each hint.
    int lastHintPointerNumber = 0;
    // Counting moves since the level started, less those undone.
    int movesPerformed = 0;
    // The first move that left the solution; -1 while none has.
    int firstRogueMoveIndex = -1;
    bool displaySolutionsForDebugging = false;

    // At every level start and restart, after the board is built.
    void InitializeForLevel(const Levels::Level& level, bool newLevel, bool gameStartingUp);
    bool ApprovesMove(const Slots::Slot& fromSlot,
                      const Tolvik::Data::Spatial::Direction& direction) const;
    // Right after a move has been made.
    void MoveStarting(const Moves::Core::Move& move);
    // When a move has ended and the player has control again.
    void ShowPointerIfApplicable();
    void ControlReturned() { ShowPointerIfApplicable(); }
    // After a move has been taken back.
    void Undo();

    bool ShouldOfferHint() const;
    bool ForcedMovesRemaining() const;
    bool RogueMovePerformed() const { return firstRogueMoveIndex >= 0; }
    bool SlotMatchesCurrentMove(const Slots::Slot& slot) const;
    void RefreshHintPanel();

  private:
    int DueUntil() const;
};

}  // namespace Game::Guidance
