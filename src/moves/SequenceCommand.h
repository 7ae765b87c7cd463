#pragma once

#include "platform/DestroyStrategy.h"

namespace Game::Slots {
class Slot;
}

namespace Game::Undos::Sequences {

// What takes one sequence of a move back, recorded when the move is made.
class SequenceCommand {
  public:
    virtual ~SequenceCommand() = default;

    // The cell where the sequence's creature ended; null once the board is gone.
    virtual Slots::Slot* GetDestinationSlot() const = 0;
    // Puts back what the sequence changed, without animation.
    virtual void Undo(Engine::DestroyStrategy destroyStrategy) = 0;

  protected:
    SequenceCommand() = default;
};

}  // namespace Game::Undos::Sequences
