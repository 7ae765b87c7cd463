#pragma once

#include "moves/SequenceCommand.h"
#include "platform/Ref.h"

namespace Game::Characters {
class Egg;
}

namespace Game::Undos::Sequences {

// Takes a pushed egg back to its cell, full size again if it fell. Its rotation is kept.
class EggPushSequenceCommand final : public SequenceCommand {
  public:
    EggPushSequenceCommand(Engine::Ref<Characters::Egg> egg, Engine::Ref<Slots::Slot> originSlot,
                           Engine::Ref<Slots::Slot> destinationSlot);

    Slots::Slot* GetDestinationSlot() const override { return destinationSlot.Get(); }
    void Undo(Engine::DestroyStrategy destroyStrategy) override;

  private:
    Engine::Ref<Characters::Egg> egg;
    Engine::Ref<Slots::Slot> originSlot;
    Engine::Ref<Slots::Slot> destinationSlot;
};

}  // namespace Game::Undos::Sequences
