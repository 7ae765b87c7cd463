/*
 * Keeps the level's moves as a stack of owned commands and takes the latest back on request,
 * together with the things that went along with it: input state, moves left, guidance pointers and
 * menu buttons. Push and Clear change only the stack and the undo button. Undo first stops
 * whatever is still moving, then reverses the command on the board, and last brings counter,
 * pointers and buttons into line.
 */
#include "play/UndoManager.h"

#include <glm/gtc/quaternion.hpp>

#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "guidance/Pointers.h"
#include "play/InputManager.h"
#include "play/LevelMovement.h"
#include "presentation/GameFx.h"
#include "ui/GameMenu.h"
#include "ui/MovesLeft.h"

namespace Game::Undos::Core {

void UndoManager::Awake() {
    levelMovement = GetComponent<Levels::LevelMovement>();
    inputManager = GetComponent<Slots::InputManager>();
    RequireWired(movesLeft.IsAlive(), "UndoManager", "a MovesLeft");
    RequireWired(pointers.IsAlive(), "UndoManager", "the Pointers");
    RequireWired(gameMenu.IsAlive(), "UndoManager", "a GameMenu");
    RequireWired(fx.IsAlive(), "UndoManager", "the GameFx");
    RequireWired(a != nullptr, "UndoManager", "the SharedAssets");
    RequireWired(levelMovement.IsAlive(), "UndoManager", "a LevelMovement on its object");
    RequireWired(inputManager.IsAlive(), "UndoManager", "an InputManager on its object");
}

void UndoManager::Push(std::unique_ptr<MoveCommand> moveCommand) {
    moveCommandStack.push_back(std::move(moveCommand));
    gameMenu->SetUndoEnabled(true);
}

void UndoManager::Clear() {
    // Destroys the commands without undoing them, so the board stays as it is.
    moveCommandStack.clear();
    gameMenu->SetUndoEnabled(false);
}

void UndoManager::Undo() {
    if (!moveCommandStack.empty()) {
        // Read before the cancel below, which ends the ongoing movement this check asks about.
        fx->Play(fx->undo);
        // A move still playing is on top of the stack when it counts: this takes it back.
        const bool moveWasPlaying = levelMovement->GetCurrentMove() != nullptr;
        levelMovement->CancelAnyOngoingMovement();
        inputManager->Undo();
        // The dropped move will never hand control back by itself.
        if (moveWasPlaying) {
            inputManager->ReturnControl();
        }
        // Taken off the stack before it is undone, but kept alive in this local because its
        // sequence commands are still read afterwards.
        std::unique_ptr<MoveCommand> command = std::move(moveCommandStack.back());
        moveCommandStack.pop_back();
        command->Undo(Engine::DestroyStrategy::SAFE);
        for (const auto& sequenceCommand : command->GetSequenceCommands()) {
            const Slots::Slot* slot = sequenceCommand->GetDestinationSlot();
            // Checked after the undo: particles appear only at destinations the undo has left
            // without a creature.
            if (slot != nullptr && !slot->HasCreature() && a->undoParticles) {
                Instantiate(a->undoParticles, gameObject(), slot->CopyPosition(),
                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            }
        }
        movesLeft->Increment();
        pointers->Undo();
    }
    // Both buttons follow what is left: taking back the only move turns undo and restart off
    // together.
    const bool any = !moveCommandStack.empty();
    gameMenu->SetUndoEnabled(any);
    gameMenu->SetRestartEnabled(any);
}

}  // namespace Game::Undos::Core
