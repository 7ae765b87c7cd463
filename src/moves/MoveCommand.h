#pragma once

#include <memory>
#include <vector>

#include "moves/SequenceCommand.h"
#include "platform/DestroyStrategy.h"

namespace Game::Undos::Core {

// The undo commands of one move's sequences, the main creature's first.
class MoveCommand {
  public:
    using SequenceCommandList = std::vector<std::unique_ptr<Sequences::SequenceCommand>>;

    explicit MoveCommand(SequenceCommandList sequenceCommands);

    const SequenceCommandList& GetSequenceCommands() const { return sequenceCommands; }
    // Undoes every sequence command, in list order.
    void Undo(Engine::DestroyStrategy destroyStrategy = Engine::DestroyStrategy::SAFE);

  private:
    SequenceCommandList sequenceCommands;
};

}  // namespace Game::Undos::Core
