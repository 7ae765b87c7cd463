/*
 * Undoes a whole move by handing the same destroy strategy to each of its sequence commands in
 * turn.
 */
#include "moves/MoveCommand.h"

#include <utility>

namespace Game::Undos::Core {

MoveCommand::MoveCommand(SequenceCommandList sequenceCommands)
    : sequenceCommands(std::move(sequenceCommands)) {}

void MoveCommand::Undo(Engine::DestroyStrategy destroyStrategy) {
    for (const auto& command : sequenceCommands) {
        command->Undo(destroyStrategy);
    }
}

}  // namespace Game::Undos::Core
