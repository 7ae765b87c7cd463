/*
 * Reverses an egg push: the destination lets go of the egg, then the egg is moved to its origin
 * cell and registered there again. If the egg is gone, nothing is changed.
 */
#include "moves/EggPushSequenceCommand.h"

#include <utility>

#include <glm/vec3.hpp>

#include "board/Egg.h"
#include "board/Slot.h"
#include "platform/GameObject.h"

namespace Game::Undos::Sequences {

EggPushSequenceCommand::EggPushSequenceCommand(Engine::Ref<Characters::Egg> egg,
                                               Engine::Ref<Slots::Slot> originSlot,
                                               Engine::Ref<Slots::Slot> destinationSlot)
    : egg(std::move(egg)),
      originSlot(std::move(originSlot)),
      destinationSlot(std::move(destinationSlot)) {}

void EggPushSequenceCommand::Undo(Engine::DestroyStrategy) {
    Characters::Egg* target = egg.Get();
    if (target == nullptr) {
        return;
    }
    // An egg that fell was not put into the destination, so the slot is cleared only if it holds
    // this very egg.
    if (Slots::Slot* destination = destinationSlot.Get();
        destination != nullptr && destination->egg == target) {
        destination->ClearEgg();
    }
    if (Slots::Slot* origin = originSlot.Get()) {
        Engine::Transform& transform = target->transform();
        transform.SetPosition(origin->CopyPosition());
        // A fatal fall leaves the egg at scale 0, which would keep it invisible in its old cell.
        transform.SetLocalScale(glm::vec3(1.0f));
        origin->SetEgg(target);
    }
}

}  // namespace Game::Undos::Sequences
