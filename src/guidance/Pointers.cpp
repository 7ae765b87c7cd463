#include "guidance/Pointers.h"

#include <algorithm>

#include "moves/Move.h"
#include "ui/GameMenu.h"

namespace Game::Guidance {

void Pointers::InitializeForLevel(const Levels::Level& level, bool newLevel, bool gameStartingUp) {
    (void)level;
    (void)gameStartingUp;
    tutorialPointerCount = 0;
    if (newLevel) {
        lastHintPointerNumber = tutorialPointerCount;
    }
    movesPerformed = 0;
    firstRogueMoveIndex = -1;
    ShowPointerIfApplicable();
    RefreshHintPanel();
}

int Pointers::DueUntil() const {
    return std::max(tutorialPointerCount, lastHintPointerNumber);
}

bool Pointers::ForcedMovesRemaining() const {
    return movesPerformed < DueUntil();
}

bool Pointers::ApprovesMove(const Slots::Slot& fromSlot,
                            const Tolvik::Data::Spatial::Direction& direction) const {
    (void)direction;
    // Without a solution nothing is ever due; a due move matches only the solution's.
    return !ForcedMovesRemaining() || SlotMatchesCurrentMove(fromSlot);
}

bool Pointers::SlotMatchesCurrentMove(const Slots::Slot& slot) const {
    (void)slot;
    return false;
}

void Pointers::MoveStarting(const Moves::Core::Move& move) {
    if (!move.CountsAsMove()) {
        return;
    }
    // Without a solution every counting move leaves it.
    if (firstRogueMoveIndex < 0) {
        firstRogueMoveIndex = movesPerformed;
    }
    movesPerformed += 1;
    RefreshHintPanel();
}

void Pointers::ShowPointerIfApplicable() {}

void Pointers::Undo() {
    if (movesPerformed == firstRogueMoveIndex + 1) {
        firstRogueMoveIndex = -1;
    }
    movesPerformed = std::max(0, movesPerformed - 1);
    ShowPointerIfApplicable();
    RefreshHintPanel();
}

bool Pointers::ShouldOfferHint() const {
    return false;
}

void Pointers::RefreshHintPanel() {
    if (auto* menu = gameMenu.Get()) {
        menu->RefreshHintPanel(ShouldOfferHint(), movesPerformed);
    }
}

}  // namespace Game::Guidance
