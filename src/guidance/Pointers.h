#pragma once

#include <functional>
#include <memory>
#include <string>

#include "board/Level.h"
#include "guidance/Solution.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class Template;
}
namespace Game::Assets {
class SharedAssets;
}
namespace Game::Slots {
class Slot;
}
namespace Game::Moves::Core {
class Move;
}
namespace Tolvik::Data::Spatial {
class Direction;
}

namespace Game::Guidance {

class Pointer;

// The guidance controller on the level's object. It shows the solution's next move with the
// tutorial pointer (the level's first pointerCount moves) or the hint pointer (moves revealed
// by hints), accepts only that swipe while such a move is due, follows the counting moves as
// they are played and undone, and stops guiding once a move has left the solution until that
// move is undone.
class Pointers : public Engine::Component {
  public:
    static constexpr const char* TUTORIAL_POINTER_NAME = "Tutorial Pointer";
    static constexpr const char* HINT_POINTER_NAME = "Hint Pointer";
    // The tutorial count that shows the whole solution while debugging.
    static constexpr int DEBUG_POINTER_COUNT = 1000;

    // Hands whether to offer a hint, and the moves performed, to the in-game menu's hint panel;
    // the scene assembly wires it to GameMenu::RefreshHintPanel.
    std::function<void(bool shouldOfferHint, int movesPerformed)> hintPanelRefresh;
    // Gives the two pointer templates; a missing template leaves that pointer unseen, while
    // the guidance itself still applies.
    std::shared_ptr<const Assets::SharedAssets> a;
    Engine::Ref<Pointer> tutorialPointer;
    Engine::Ref<Pointer> hintPointer;
    Engine::Ref<Pointer> currentPointer;
    std::shared_ptr<const Solutions::Solution> solution;
    int tutorialPointerCount = 0;
    // Solution moves with an index below this are shown and forced; grows with each hint and
    // survives a restart of the same level.
    int lastHintPointerNumber = 0;
    // Counting moves since the level started, less those undone.
    int movesPerformed = 0;
    // The first move that left the solution; -1 while none has.
    int firstRogueMoveIndex = -1;
    bool displaySolutionsForDebugging = false;

    void Awake() override;

    // At every level start and restart, after the board is built. newLevel is false only for
    // a restart of the level in play; gameStartingUp only for the level the game opens with.
    void InitializeForLevel(const Levels::Level& level, bool newLevel, bool gameStartingUp);
    bool ApprovesMove(const Slots::Slot& fromSlot,
                      const Tolvik::Data::Spatial::Direction& direction) const;
    // Right after a move has been made.
    void MoveStarting(const Moves::Core::Move& move);
    // When a move has ended and the player has control again.
    void ShowPointerIfApplicable();
    void ControlReturned() { ShowPointerIfApplicable(); }
    // The player took a hint: the next two moves (one when only one is left) are shown.
    void AddHint();
    // After a counting move has been taken back.
    void Undo();

    bool ShouldOfferHint() const;
    bool ForcedMovesRemaining() const;
    bool RogueMovePerformed() const { return firstRogueMoveIndex >= 0; }
    // Shows the tutorial pointer that was kept hidden behind the welcome screen.
    void ActivateTutorialPointer();
    void SetDisplaySolutionsForDebugging(bool display) { displaySolutionsForDebugging = display; }

    // The steps, public for the swipe input and the tests.
    Engine::Ref<Pointer> CreatePointer(const Engine::Template& pointerTemplate,
                                       const std::string& name);
    int DetermineTutorialPointerCount(const Levels::LevelBlueprint& levelBlueprint) const;
    void RefreshHintPanel();
    // The pointer ShowPointerIfApplicable would show, without showing it.
    Pointer* DetermineCurrentPointerOrNull() const;
    // The solution move at index movesPerformed; nullptr past the solution's end or without one.
    const Solutions::SolutionMove* GetCurrentMove() const;
    bool SlotMatchesCurrentMove(const Slots::Slot& slot) const;
    bool IsRogueMove(const Moves::Core::Move& move) const;
    void DetectRogueMove(const Moves::Core::Move& move);
    bool IsLastHintMoveFollowedBySameCharacterMove(const Moves::Core::Move& move,
                                                   int movesPerformedBefore) const;

    // Which kind of pointer is showing a move now; kept apart from the pointer objects, which
    // a level without pointer templates does not have.
    enum class Showing { NONE = 0, TUTORIAL = 1, HINT = 2 };
    Showing GetShowing() const { return showing; }

  private:
    // Index below which solution moves are due, kept inside the solution.
    int DueUntil() const;
    Showing DetermineShowing() const;

    Showing showing = Showing::NONE;
};

}  // namespace Game::Guidance
