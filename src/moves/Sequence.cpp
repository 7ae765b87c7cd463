/*
 * Holds the state shared by all sequences and wraps the subclass's DoApply in a latch. Once
 * DoApply reports the end, later calls to Apply return true without reaching the subclass, so its
 * finishing work isn't repeated.
 */
#include "moves/Sequence.h"

#include <utility>

#include "board/SharedAssets.h"
#include "moves/SequenceCommand.h"

namespace Game::Moves::Sequences {

Sequence::Sequence(Core::LegList legs, Engine::Ref<Slots::Slot> originSlot,
                   Engine::Ref<Slots::Slot> destinationSlot,
                   std::shared_ptr<const Assets::SharedAssets> a)
    : legs(std::move(legs)),
      originSlot(std::move(originSlot)),
      destinationSlot(std::move(destinationSlot)),
      a(std::move(a)) {}

Sequence::~Sequence() = default;

bool Sequence::Apply(float deltaTime) {
    if (finished) {
        return true;
    }
    finished = DoApply(deltaTime);
    return finished;
}

}  // namespace Game::Moves::Sequences
