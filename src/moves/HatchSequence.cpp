/*
 * Plays a hatch on the egg's cell, writes its result into the board and supplies the command that
 * takes it back. Playing the legs leaves the cell's contents alone; they change in
 * UpdateLevelState, which Move calls once for the whole move. Both UpdateLevelState and
 * CreateUndoCommand ask originSlot whether there is a goal.
 */
#include "moves/HatchSequence.h"

#include <stdexcept>
#include <utility>

#include "board/Character.h"
#include "board/Egg.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "moves/HatchSequenceCommand.h"
#include "moves/LegSounds.h"

namespace Game::Moves::Sequences {

HatchSequence::HatchSequence(Core::LegList legs, Engine::Ref<Slots::Slot> originSlot,
                             Engine::Ref<Slots::Slot> destinationSlot,
                             std::shared_ptr<const Assets::SharedAssets> a,
                             Engine::Ref<Characters::Egg> egg,
                             Engine::Ref<Characters::Character> character)
    : Sequence(std::move(legs), std::move(originSlot), std::move(destinationSlot), std::move(a)),
      egg(std::move(egg)),
      character(std::move(character)) {}

bool HatchSequence::DoApply(float deltaTime) {
    return legs.Apply(deltaTime, *a);
}

bool HatchSequence::CountsAsMove() const {
    return true;
}

bool HatchSequence::MatchesSolutionMove(const Solutions::SolutionMove&) const {
    throw std::logic_error("HatchSequence should never be compared to solution move");
}

std::unique_ptr<Undos::Sequences::SequenceCommand> HatchSequence::CreateUndoCommand() const {
    const Slots::Slot* slot = originSlot.Get();
    // Uses the same HasGoal test as UpdateLevelState, and the two must agree, or undo would reopen
    // a goal that was not used or leave a used one closed. A cell that is gone counts as no goal.
    const bool goalReached = slot != nullptr && slot->HasGoal();
    return std::make_unique<Undos::Sequences::HatchSequenceCommand>(egg, character, originSlot,
                                                                    goalReached);
}

void HatchSequence::UpdateLevelState() {
    Slots::Slot* slot = originSlot.Get();
    if (slot == nullptr) {
        return;
    }
    // Clears the cell only if it still holds this egg, so a different egg there stays.
    if (Characters::Egg* shell = egg.Get(); shell != nullptr && slot->egg == shell) {
        slot->ClearEgg();
    }
    if (slot->HasGoal()) {
        // The new creature leaves the board through the goal at once.
        slot->GoalReached();
        // Returning here keeps the creature off a goal cell: SetCharacter below runs only for a
        // cell without a goal.
        return;
    }
    if (Characters::Character* hatchling = character.Get()) {
        slot->SetCharacter(hatchling);
    }
}

void HatchSequence::HandleFatalFall() {
    throw std::logic_error("HatchSequence does not support fatal fall");
}

void HatchSequence::PlayLegAudio(const Core::Leg& leg, Core::LegSounds& fx) {
    fx.PlayHatchLegAudio(leg);
}

}  // namespace Game::Moves::Sequences
