/*
 * Drives a group of sequences as one unit. Apply plays them frame by frame,
 * EnsureLevelStateUpdated writes their outcomes into the board, and CreateUndoCommand collects one
 * command from each. The first sequence speaks for the whole move in solution checks and as main
 * destination, which is why merging appends behind it.
 */
#include "moves/Move.h"

#include <stdexcept>
#include <utility>

#include "board/Slot.h"
#include "moves/MoveCommand.h"
#include "moves/SequenceCommand.h"

namespace Game::Moves::Core {

Move::Move(std::unique_ptr<Sequences::Sequence> singleSequence) {
    sequences.push_back(std::move(singleSequence));
}

Move::Move(Sequences::SequenceList sequences) : sequences(std::move(sequences)) {}

Move::~Move() = default;

void Move::MergeWith(std::unique_ptr<Move> other) {
    if (other) {
        MergeWith(std::move(*other));
    }
}

void Move::MergeWith(Move&& other) {
    for (auto& sequence : other.sequences) {
        sequences.push_back(std::move(sequence));
    }
    // The loop left null pointers behind, and the other move's methods would dereference them.
    other.sequences.clear();
}

bool Move::CountsAsMove() const {
    for (const auto& sequence : sequences) {
        if (sequence->CountsAsMove()) {
            return true;
        }
    }
    return false;
}

bool Move::MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const {
    return MainSequence().MatchesSolutionMove(solutionMove);
}

Sequences::Sequence& Move::MainSequence() const {
    if (sequences.empty()) {
        throw std::logic_error("Move has no sequences");
    }
    return *sequences.front();
}

Slots::Slot* Move::GetMainDestinationSlot() const {
    return MainSequence().GetDestinationSlot();
}

std::unique_ptr<Undos::Core::MoveCommand> Move::CreateUndoCommand() const {
    Undos::Core::MoveCommand::SequenceCommandList commands;
    commands.reserve(sequences.size());
    for (const auto& sequence : sequences) {
        commands.push_back(sequence->CreateUndoCommand());
    }
    return std::make_unique<Undos::Core::MoveCommand>(std::move(commands));
}

bool Move::Apply(float deltaTime) {
    bool allFinished = true;
    for (const auto& sequence : sequences) {
        // There is no early exit, because each sequence must get this frame's time even when an
        // earlier one is still playing.
        if (!sequence->Apply(deltaTime)) {
            allFinished = false;
        }
    }
    return allFinished;
}

bool Move::JustReachedGoalAndFinishedOtherSequences() {
    if (goalReachedReported) {
        return false;
    }
    std::size_t goalReached = 0;
    std::size_t othersFinished = 0;
    for (const auto& sequence : sequences) {
        // A sequence that is both at the goal and finished counts here only, so no sequence is
        // counted twice.
        if (sequence->HasReachedGoal()) {
            ++goalReached;
        } else if (sequence->IsFinished()) {
            ++othersFinished;
        }
    }
    // True when the sequences that have not simply finished are exactly those at the goal. With
    // three sequences, one at the goal and one finished, 3 - 1 = 2 differs from 1 and the answer
    // is false; when the third finishes, 3 - 2 = 1 and it is true.
    if (goalReached > 0 && sequences.size() - othersFinished == goalReached) {
        goalReachedReported = true;
        return true;
    }
    return false;
}

void Move::EnsureLevelStateUpdated() {
    if (hasUpdatedLevelState) {
        return;
    }
    // Set before the loop, so that a call made again from within an update, or after one has
    // thrown, does not write outcomes twice.
    hasUpdatedLevelState = true;
    for (const auto& sequence : sequences) {
        sequence->UpdateLevelState();
    }
}

namespace {

// A destination that is gone or null does not count as a fall.
bool EndsWithoutPlatform(const Sequences::Sequence& sequence) {
    const Slots::Slot* destination = sequence.GetDestinationSlot();
    return destination != nullptr && !destination->HasPlatform();
}

}  // namespace

bool Move::IncludesAnyFatalFalls() const {
    for (const auto& sequence : sequences) {
        if (EndsWithoutPlatform(*sequence)) {
            return true;
        }
    }
    return false;
}

void Move::HandleFatalFall() {
    for (const auto& sequence : sequences) {
        // The filter matters: a sequence that cannot fall may throw from HandleFatalFall, as
        // HatchSequence does.
        if (EndsWithoutPlatform(*sequence)) {
            sequence->HandleFatalFall();
        }
    }
}

}  // namespace Game::Moves::Core
