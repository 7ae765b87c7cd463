#pragma once

#include "moves/SequenceCommand.h"
#include "platform/Ref.h"

namespace Game::Characters {
class Character;
class Egg;
}  // namespace Game::Characters

namespace Game::Undos::Sequences {

// Takes a hatch back: the hatched creature is removed, the egg shows again on its cell and a
// goal it used is reopened.
class HatchSequenceCommand final : public SequenceCommand {
  public:
    HatchSequenceCommand(Engine::Ref<Characters::Egg> egg,
                         Engine::Ref<Characters::Character> character,
                         Engine::Ref<Slots::Slot> slot, bool goalReached);

    Slots::Slot* GetDestinationSlot() const override { return slot.Get(); }
    void Undo(Engine::DestroyStrategy destroyStrategy) override;

  private:
    Engine::Ref<Characters::Egg> egg;
    Engine::Ref<Characters::Character> character;
    Engine::Ref<Slots::Slot> slot;
    bool goalReached;
};

}  // namespace Game::Undos::Sequences
