/*
 * Puts an egg's cell back as it was before a hatch, from the refs and the goal flag stored when
 * the command was made. The egg was only scaled to zero, so it is set on the cell and scaled up
 * again, while the hatched creature is destroyed.
 */
#include "moves/HatchSequenceCommand.h"

#include <utility>

#include <glm/vec3.hpp>

#include "board/Character.h"
#include "board/Egg.h"
#include "board/Slot.h"
#include "platform/GameObject.h"

namespace Game::Undos::Sequences {

HatchSequenceCommand::HatchSequenceCommand(Engine::Ref<Characters::Egg> egg,
                                           Engine::Ref<Characters::Character> character,
                                           Engine::Ref<Slots::Slot> slot, bool goalReached)
    : egg(std::move(egg)),
      character(std::move(character)),
      slot(std::move(slot)),
      goalReached(goalReached) {}

void HatchSequenceCommand::Undo(Engine::DestroyStrategy destroyStrategy) {
    Slots::Slot* cell = slot.Get();
    Characters::Character* hatchling = character.Get();
    if (cell != nullptr) {
        if (goalReached) {
            cell->UndoGoalReached();
        }
        // After a goal hatch the creature was never set on the cell, hence the comparison. The
        // cell has to let go of it before it is destroyed below.
        if (hatchling != nullptr && cell->character == hatchling) {
            cell->ClearCharacter();
        }
        if (Characters::Egg* shell = egg.Get()) {
            cell->SetEgg(shell);
        }
    }
    if (hatchling != nullptr) {
        Engine::Destroy(hatchling->gameObject(), destroyStrategy);
    }
    if (Characters::Egg* shell = egg.Get()) {
        shell->transform().SetLocalScale(glm::vec3(1.0f));
    }
}

}  // namespace Game::Undos::Sequences
