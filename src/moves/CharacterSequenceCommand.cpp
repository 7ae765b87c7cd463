/*
 * Puts a character back where it stood before a move and frees the cell it had reached. The
 * constructor just stores what it is given; Undo releases the destination first, then restores
 * facing, parent and transform, and gives the character back to its origin cell. References are
 * resolved at undo time, and a null one skips the steps that need it.
 */
#include "moves/CharacterSequenceCommand.h"

#include <utility>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/Slot.h"
#include "moves/CharacterSequence.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace Game::Undos::Sequences {

CharacterSequenceCommand::CharacterSequenceCommand(
    Engine::Ref<Engine::GameObject> charactersParent, Engine::Ref<Characters::Character> character,
    Engine::Ref<Slots::Slot> originSlot, Engine::Ref<Slots::Slot> destinationSlot,
    const Tolvik::Data::Spatial::Direction& originDirection, bool goalReached)
    : charactersParent(std::move(charactersParent)),
      character(std::move(character)),
      originSlot(std::move(originSlot)),
      destinationSlot(std::move(destinationSlot)),
      originDirection(&originDirection),
      goalReached(goalReached) {}

void CharacterSequenceCommand::Undo(Engine::DestroyStrategy) {
    Slots::Slot* destination = destinationSlot.Get();
    Characters::Character* target = character.Get();
    if (destination != nullptr) {
        if (goalReached) {
            destination->UndoGoalReached();
        }
        // Cleared before the origin is filled below: when a move ended in its start cell both
        // slots are the same, and the reverse order would empty that cell again. A different
        // occupant is left alone.
        if (target != nullptr && destination->character == target) {
            destination->ClearCharacter();
        }
    }
    if (target == nullptr) {
        return;
    }
    target->SetDirection(*originDirection);
    if (Engine::GameObject* parent = charactersParent.Get()) {
        target->gameObject()->SetParent(parent, true);
    }
    Engine::Transform& transform = target->transform();
    if (Slots::Slot* origin = originSlot.Get()) {
        transform.SetPosition(origin->CopyPosition());
        // Crawl legs change the y scale and the goal leg the whole scale, so all three axes go
        // back to 1.
        transform.SetLocalScale(glm::vec3(1.0f));
        transform.SetRotation(originDirection->ToRotation());
        origin->SetCharacter(target);
    }
    // A move cut short leaves its creature walking in place otherwise.
    if (auto* animator = target->GetComponentInChildren<Engine::Animator>(true)) {
        animator->SetBool(Moves::Sequences::CharacterSequence::MOVING_PARAMETER, false);
    }
}

}  // namespace Game::Undos::Sequences
