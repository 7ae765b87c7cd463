#include "play/UndoManager.h"

#include <glm/gtc/quaternion.hpp>

#include "board/Slot.h"
#include "guidance/Pointers.h"
#include "play/LevelMovement.h"
#include "play/InputManager.h"
#include "presentation/GameFx.h"
#include "board/SharedAssets.h"
#include "ui/GameMenu.h"
#include "ui/MovesLeft.h"

namespace Game::Undos::Core {

void UndoManager::Push(std::unique_ptr<MoveCommand> moveCommand) {
    moveCommandStack.push_back(std::move(moveCommand));
    if (auto* menu = gameMenu.Get()) {
        menu->SetUndoEnabled(true);
    }
}

void UndoManager::Clear() {
    moveCommandStack.clear();
    if (auto* menu = gameMenu.Get()) {
        menu->SetUndoEnabled(false);
    }
}

void UndoManager::Undo() {
    if (!moveCommandStack.empty()) {
        if (auto* sounds = fx.Get()) {
            sounds->Play(sounds->undo);
        }
        // A move still playing is on top of the stack when it counts: this takes it back.
        bool moveWasPlaying = false;
        if (auto* driver = GetComponent<Levels::LevelMovement>()) {
            moveWasPlaying = driver->GetCurrentMove() != nullptr;
            driver->CancelAnyOngoingMovement();
        }
        if (auto* input = GetComponent<Slots::InputManager>()) {
            input->Undo();
            // The dropped move will never hand control back by itself.
            if (moveWasPlaying) {
                input->ReturnControl();
            }
        }
        std::unique_ptr<MoveCommand> command = std::move(moveCommandStack.back());
        moveCommandStack.pop_back();
        command->Undo(Engine::DestroyStrategy::SAFE);
        for (const auto& sequenceCommand : command->GetSequenceCommands()) {
            const Slots::Slot* slot = sequenceCommand->GetDestinationSlot();
            if (slot != nullptr && !slot->HasCreature() && a && a->undoParticles) {
                Instantiate(a->undoParticles, gameObject(), slot->CopyPosition(),
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            }
        }
        if (auto* counter = movesLeft.Get()) {
            counter->Increment();
        }
        if (auto* guidance = pointers.Get()) {
            guidance->Undo();
        }
    }
    if (auto* menu = gameMenu.Get()) {
        const bool any = !moveCommandStack.empty();
        menu->SetUndoEnabled(any);
        menu->SetRestartEnabled(any);
    }
}

}  // namespace Game::Undos::Core
