/*
 * Plays the push of one egg and carries its result over to the board. DoApply advances the legs,
 * UpdateLevelState moves the egg from its origin slot to the destination, and CreateUndoCommand
 * packs the egg and both slots for taking the push back.
 */
#include "moves/EggPushSequence.h"

#include <stdexcept>
#include <utility>

#include <glm/vec3.hpp>

#include "board/Egg.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "moves/EggPushSequenceCommand.h"
#include "moves/LegSounds.h"

namespace Game::Moves::Sequences {

EggPushSequence::EggPushSequence(Core::LegList legs, Engine::Ref<Slots::Slot> originSlot,
                                 Engine::Ref<Slots::Slot> destinationSlot,
                                 std::shared_ptr<const Assets::SharedAssets> a,
                                 Engine::Ref<Characters::Egg> egg)
    : Sequence(std::move(legs), std::move(originSlot), std::move(destinationSlot), std::move(a)),
      egg(std::move(egg)) {}

bool EggPushSequence::DoApply(float deltaTime) {
    return legs.Apply(deltaTime, *a);
}

bool EggPushSequence::CountsAsMove() const {
    // A push that leaves the egg in its own cell does not count as a move.
    return !(originSlot == destinationSlot);
}

bool EggPushSequence::MatchesSolutionMove(const Solutions::SolutionMove&) const {
    throw std::logic_error("EggPushSequence should never be compared to solution move");
}

std::unique_ptr<Undos::Sequences::SequenceCommand> EggPushSequence::CreateUndoCommand() const {
    return std::make_unique<Undos::Sequences::EggPushSequenceCommand>(egg, originSlot,
                                                                      destinationSlot);
}

void EggPushSequence::UpdateLevelState() {
    Characters::Egg* target = egg.Get();
    if (target == nullptr) {
        return;
    }
    // The origin is released before the destination is filled. If both are the same slot, the
    // reverse order would remove the egg just set. The comparison keeps a different egg in that
    // slot untouched.
    if (Slots::Slot* origin = originSlot.Get(); origin != nullptr && origin->egg == target) {
        origin->ClearEgg();
    }
    // An egg pushed into a hole is put nowhere; one pushed onto a goal lies there, the goal
    // stays open.
    if (Slots::Slot* destination = destinationSlot.Get();
        destination != nullptr && destination->HasPlatform()) {
        destination->SetEgg(target);
    }
}

void EggPushSequence::HandleFatalFall() {
    if (Characters::Egg* target = egg.Get()) {
        // Scaled to nothing instead of destroyed, so the undo command can still reach the egg and
        // set its scale back to 1.
        target->transform().SetLocalScale(glm::vec3(0.0f));
    }
}

void EggPushSequence::PlayLegAudio(const Core::Leg& leg, Core::LegSounds& fx) {
    fx.PlayEggPushLegAudio(leg);
}

}  // namespace Game::Moves::Sequences
