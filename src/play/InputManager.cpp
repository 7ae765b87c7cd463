/*
 * Runs a swipe as a small state machine. A press on a selectable cell goes from IDLE to SWIPING,
 * and a drag or release past its threshold asks the level movement for a move. An accepted move
 * leads to BLOCKED, where presses and drags do nothing until SetIdle or ReturnControl; a refused
 * one leads back to IDLE. The slot selector has to be set before a press can find a cell.
 */
#include "play/InputManager.h"

#include <iostream>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board/Direction.h"
#include "board/SharedAssets.h"
#include "foundation/ScaleAnimation.h"
#include "guidance/Pointers.h"
#include "moves/Move.h"
#include "play/GameLogs.h"
#include "play/LevelMovement.h"
#include "presentation/GameFx.h"
#include "ui/Menu.h"

namespace Game::Slots {

using Tolvik::Data::Spatial::Direction;

void InputManager::Awake() {
    pointers = GetComponent<Guidance::Pointers>();
    levelMovement = GetComponent<Levels::LevelMovement>();
    // The methods below use these without checking them again.
    RequireWired(gameMenu.IsAlive(), "InputManager", "the game menu");
    RequireWired(fx.IsAlive(), "InputManager", "the GameFx");
    RequireWired(a != nullptr, "InputManager", "the SharedAssets");
    RequireWired(pointers.IsAlive(), "InputManager", "Pointers on its object");
    RequireWired(levelMovement.IsAlive(), "InputManager", "a LevelMovement on its object");
    state = State::IDLE;
    fromSlot = nullptr;
}

void InputManager::PointerDown(const glm::vec3& position) {
    if (state == State::BLOCKED) {
        return;
    }
    Slot* cell = slotSelector ? slotSelector->GetSelectedSlotOrNull(position, downDistanceThreshold)
                              : nullptr;
    // A press that finds no cell also ends a swipe still under way.
    if (cell == nullptr) {
        SetIdle();
        return;
    }
    state = State::SWIPING;
    fromSlot = cell;
    startPosition = position;
    lastPosition = position;
    // While the guidance forces another creature's move, the swipe goes on without marker or
    // sound; the driver refuses it.
    if (pointers->ForcedMovesRemaining() && !pointers->SlotMatchesCurrentMove(*cell)) {
        return;
    }
    // The marker of an earlier press has to go first, since currentSelection holds just one.
    ScaleDownAndForgetAnyExistingSelection();
    if (a->selectionTemplate) {
        currentSelection = Instantiate(a->selectionTemplate, gameObject(), cell->CopyPosition(),
                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    fx->Play(fx->characterSelected);
}

void InputManager::PointerMove(const glm::vec3& position) {
    AttemptMoveIfThresholdExceeded(position, moveDistanceThreshold);
}

void InputManager::PointerUp(const glm::vec3& position) {
    // The release has the shorter threshold: with the defaults, a drag of 0.3 does not fire on the
    // way (0.35) but does on release (0.2). If it fires, the state has left SWIPING and the
    // clean-up below is skipped.
    AttemptMoveIfThresholdExceeded(position, upDistanceThreshold);
    if (state == State::SWIPING) {
        ScaleDownAndForgetAnyExistingSelection();
        SetIdle();
    }
}

void InputManager::AttemptMoveIfThresholdExceeded(const glm::vec3& position,
                                                  float distanceThreshold) {
    if (state != State::SWIPING) {
        return;
    }
    // Stored before the threshold test, because the direction cues read it while the drag is still
    // too short to fire.
    lastPosition = position;
    Slot* from = fromSlot.Get();
    if (from == nullptr) {
        // The board was rebuilt under the swipe.
        SetIdle();
        return;
    }
    if (glm::distance(startPosition, position) > distanceThreshold) {
        const Direction& direction = Direction::GetDominantDirection(startPosition, position);
        // The neighbour is nullptr at the edge of the board; it is passed on all the same, so that
        // the refusal is reported like the others.
        AttemptMove(*from, from->GetNeighborInDirection(direction));
        ScaleDownAndForgetAnyExistingSelection();
    }
}

void InputManager::AttemptMove(Slot& from, Slot* toSlot) {
    Moves::Core::Move* move = levelMovement->AttemptMove(from, toSlot);
    if (move != nullptr) {
        // Entries have the form x,z,direction and are parted by single spaces, which Undo relies
        // on.
        if (Constants::GameLogs::SOLUTION && move->CountsAsMove() && toSlot != nullptr) {
            std::string entry = std::to_string(from.x) + "," + std::to_string(from.z) + "," +
                                from.GetDirectionToNeighbor(*toSlot).name;
            solutionString = solutionString.empty() ? entry : solutionString + " " + entry;
        }
        gameMenu->SetAllButtonsEnabled(false);
        state = State::BLOCKED;
    } else {
        // Set before the callback runs, so a listener finds the input idle again.
        state = State::IDLE;
        if (swipeRefused) {
            swipeRefused(from, toSlot);
        }
    }
    fromSlot = nullptr;
}

void InputManager::ScaleDownAndForgetAnyExistingSelection() {
    Engine::GameObject* marker = currentSelection.Get();
    if (marker == nullptr) {
        currentSelection = nullptr;
        return;
    }
    if (auto* animation = marker->GetComponent<Tolvik::Animation::ScaleAnimation>()) {
        animation->Restart();
    } else {
        // A marker without its animation would stay on the board for good.
        Destroy(marker);
    }
    // Forgotten at once, while the old marker may still be shrinking, so a new press can put up
    // its own.
    currentSelection = nullptr;
}

void InputManager::SetSlotSelector(std::unique_ptr<SlotSelector> value) {
    slotSelector = std::move(value);
}

void InputManager::SetIdle() {
    state = State::IDLE;
    fromSlot = nullptr;
}

// Leaves the menu's buttons and the selection marker as they are; AttemptMove is what disables the
// buttons, and ReturnControl enables them.
void InputManager::SetBlocked() {
    state = State::BLOCKED;
    fromSlot = nullptr;
}

void InputManager::ReturnControl() {
    SetIdle();
    gameMenu->SetAllButtonsEnabled(true);
}

void InputManager::Undo() {
    // Cuts from the last space, so "A B" becomes "A". A single entry has no space and is erased
    // from 0, and an empty string stays empty.
    const std::size_t space = solutionString.rfind(' ');
    solutionString.erase(space == std::string::npos ? 0 : space);
}

void InputManager::LevelCompleted() {
    if (!Constants::GameLogs::SOLUTION) {
        return;
    }
    if (solutionLog) {
        solutionLog(solutionString);
    } else {
        std::clog << solutionString << '\n';
    }
}

}  // namespace Game::Slots
