/*
 * Keeps a position in the level's solution, movesPerformed, and derives from it which pointer
 * shows, which swipe is accepted and whether a hint is on offer. InitializeForLevel comes first
 * for each level, as it makes the pointers and the solution the other methods read. A counting
 * move then advances the position in MoveStarting, ShowPointerIfApplicable shows the solution move
 * at the new index, and Undo steps back by one and shows again. While firstRogueMoveIndex is set,
 * no pointer is chosen and no hint is offered.
 */
#include "guidance/Pointers.h"

#include <algorithm>

#include "board/Direction.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "guidance/Pointer.h"
#include "guidance/SolutionFactory.h"
#include "moves/Move.h"
#include "platform/GameObject.h"
#include "platform/Template.h"

namespace Game::Guidance {

void Pointers::Awake() {
    // RefreshHintPanel calls this function without testing it, and an empty std::function throws
    // when called.
    RequireWired(static_cast<bool>(hintPanelRefresh), "Pointers", "a hint panel listener");
}

void Pointers::InitializeForLevel(const Levels::Level& level, bool newLevel, bool gameStartingUp) {
    // The previous level's pointer objects went with its board.
    tutorialPointer = a ? CreatePointer(a->tutorialPointerTemplate, TUTORIAL_POINTER_NAME)
                        : Engine::Ref<Pointer>();
    if (gameStartingUp) {
        if (auto* pointer = tutorialPointer.Get()) {
            pointer->gameObject()->SetActive(false);
        }
    }
    hintPointer =
        a ? CreatePointer(a->hintPointerTemplate, HINT_POINTER_NAME) : Engine::Ref<Pointer>();
    currentPointer.Reset();
    showing = Showing::NONE;

    solution = Solutions::SolutionFactory::Create(level.blueprint.metadata.solutionString);
    // Reads solution, so it has to follow the line that creates it.
    tutorialPointerCount = DetermineTutorialPointerCount(level.blueprint);
    // A restart shows the hints already taken again, from the first move.
    if (newLevel) {
        lastHintPointerNumber = tutorialPointerCount;
    }
    movesPerformed = 0;
    firstRogueMoveIndex = -1;
    ShowPointerIfApplicable();
    RefreshHintPanel();
}

Engine::Ref<Pointer> Pointers::CreatePointer(const Engine::Template& pointerTemplate,
                                             const std::string& name) {
    if (!pointerTemplate) {
        return {};
    }
    Engine::GameObject* object = Instantiate(pointerTemplate, gameObject());
    object->SetName(name);
    // Unseen at first: the scale stays zero until the pointer has a move to show and animates it.
    object->transform().SetLocalScale(glm::vec3(0.0f));
    return object->GetComponent<Pointer>();
}

int Pointers::DetermineTutorialPointerCount(const Levels::LevelBlueprint& levelBlueprint) const {
    if (!solution) {
        return 0;
    }
    if (displaySolutionsForDebugging) {
        return DEBUG_POINTER_COUNT;
    }
    return levelBlueprint.metadata.pointerCount;
}

int Pointers::DueUntil() const {
    // With 2 tutorial moves, hints up to 5 and a solution of 4 moves, the result is 4, so no index
    // below it lies outside the solution.
    const int due = std::max(tutorialPointerCount, lastHintPointerNumber);
    // The level reader keeps pointerCount within the solution; the debug count does not.
    return solution ? std::min(due, solution->GetMoveCount()) : 0;
}

bool Pointers::ForcedMovesRemaining() const {
    return movesPerformed < DueUntil();
}

const Solutions::SolutionMove* Pointers::GetCurrentMove() const {
    if (!solution || movesPerformed < 0 || movesPerformed >= solution->GetMoveCount()) {
        return nullptr;
    }
    return &solution->GetMove(movesPerformed);
}

bool Pointers::SlotMatchesCurrentMove(const Slots::Slot& slot) const {
    const Solutions::SolutionMove* move = GetCurrentMove();
    return move != nullptr && slot.x == move->GetX() && slot.z == move->GetZ();
}

bool Pointers::ApprovesMove(const Slots::Slot& fromSlot,
                            const Tolvik::Data::Spatial::Direction& direction) const {
    if (!ForcedMovesRemaining()) {
        return true;
    }
    // The slot test also proves that there is a current move, so it must stand first. Directions
    // are compared by address: an equal copy of a direction does not match.
    return SlotMatchesCurrentMove(fromSlot) && &GetCurrentMove()->GetDirection() == &direction;
}

bool Pointers::IsRogueMove(const Moves::Core::Move& move) const {
    const Solutions::SolutionMove* expected = GetCurrentMove();
    // Without a solution, or past its end, every move leaves it.
    return expected == nullptr || !move.MatchesSolutionMove(*expected);
}

void Pointers::DetectRogueMove(const Moves::Core::Move& move) {
    if (firstRogueMoveIndex < 0 && IsRogueMove(move)) {
        // Holds the index of the move being made, as movesPerformed has not been raised yet.
        firstRogueMoveIndex = movesPerformed;
    }
}

bool Pointers::IsLastHintMoveFollowedBySameCharacterMove(const Moves::Core::Move& move,
                                                         int movesPerformedBefore) const {
    // The first test leaves out the solution's last move, so the lookup of the next one stays in
    // range. With a solution of 5 and lastHintPointerNumber 3, only the move at index 2 is the
    // last hinted one, and its destination is compared with the start of move 3.
    if (!solution || movesPerformedBefore >= solution->GetMoveCount() - 1 ||
        showing != Showing::HINT || lastHintPointerNumber != movesPerformedBefore + 1) {
        return false;
    }
    const Slots::Slot* destination = move.GetMainDestinationSlot();
    const Solutions::SolutionMove& next = solution->GetMove(movesPerformedBefore + 1);
    return destination != nullptr && destination->x == next.GetX() && destination->z == next.GetZ();
}

void Pointers::MoveStarting(const Moves::Core::Move& move) {
    if (auto* pointer = currentPointer.Get()) {
        pointer->StartRemoving();
    }
    if (!move.CountsAsMove()) {
        // The pointer is already shrinking, but the position stays, so the next
        // ShowPointerIfApplicable shows the same solution move again.
        return;
    }
    // This and the hint check below take movesPerformed as the index of this move, so both come
    // before the increment.
    DetectRogueMove(move);
    // When the solution moves the same creature again, the hint goes on to show that move.
    if (IsLastHintMoveFollowedBySameCharacterMove(move, movesPerformed)) {
        lastHintPointerNumber += 1;
    }
    movesPerformed += 1;
    RefreshHintPanel();
}

Pointers::Showing Pointers::DetermineShowing() const {
    if (!solution || firstRogueMoveIndex >= 0) {
        return Showing::NONE;
    }
    // Tested before the hints, so the tutorial pointer wins where both ranges overlap: with 2
    // tutorial moves and hints up to 4, moves 0 and 1 use the tutorial pointer, 2 and 3 the hint
    // pointer.
    if (movesPerformed < std::min(tutorialPointerCount, solution->GetMoveCount())) {
        return Showing::TUTORIAL;
    }
    if (movesPerformed < DueUntil()) {
        return Showing::HINT;
    }
    return Showing::NONE;
}

Pointer* Pointers::DetermineCurrentPointerOrNull() const {
    switch (DetermineShowing()) {
        case Showing::TUTORIAL:
            return tutorialPointer.Get();
        case Showing::HINT:
            return hintPointer.Get();
        case Showing::NONE:
            break;
    }
    return nullptr;
}

void Pointers::ShowPointerIfApplicable() {
    showing = DetermineShowing();
    currentPointer = DetermineCurrentPointerOrNull();
    if (auto* pointer = currentPointer.Get()) {
        // A pointer is chosen only while movesPerformed is below DueUntil, which never exceeds the
        // solution's length, so there is a current move to dereference.
        pointer->DisplayNextMove(*GetCurrentMove());
    }
}

void Pointers::AddHint() {
    const int moveCount = solution ? solution->GetMoveCount() : 0;
    // After 3 moves of 10 this gives 5, which reveals moves 3 and 4; after 3 moves of 4 it gives
    // 4, which reveals move 3 alone.
    lastHintPointerNumber = std::min(movesPerformed + 2, moveCount);
    ShowPointerIfApplicable();
}

void Pointers::Undo() {
    if (auto* pointer = currentPointer.Get()) {
        pointer->RemoveInstantly();
    }
    // Taking back the first move that left the solution resumes the guidance.
    if (movesPerformed == firstRogueMoveIndex + 1) {
        // A rogue move at index 4 made the count 5, so undoing from 5 clears the mark, while
        // undoing from 6 keeps it because the rogue move still stands.
        firstRogueMoveIndex = -1;
    }
    movesPerformed = std::max(0, movesPerformed - 1);
    ShowPointerIfApplicable();
    RefreshHintPanel();
}

bool Pointers::ShouldOfferHint() const {
    // Equality, not "at least": with 2 tutorial moves and no hint taken, the offer stands after
    // exactly 2 moves. Before that moves are still being shown, and after a third the player has
    // gone on alone.
    return solution && firstRogueMoveIndex < 0 && movesPerformed < solution->GetMoveCount() &&
           movesPerformed == std::max(tutorialPointerCount, lastHintPointerNumber);
}

void Pointers::ActivateTutorialPointer() {
    if (auto* pointer = tutorialPointer.Get()) {
        pointer->gameObject()->SetActive(true);
    }
}

void Pointers::RefreshHintPanel() {
    hintPanelRefresh(ShouldOfferHint(), movesPerformed);
}

}  // namespace Game::Guidance
