#pragma once

#include <memory>
#include <vector>

#include "moves/Sequence.h"

namespace Game::Undos::Core {
class MoveCommand;
}

namespace Game::Moves::Core {

// Everything one swipe sets in motion, planned in full at the swipe: one sequence per
// creature or egg, all playing at the same time. The first is the swiped creature's.
class Move {
  public:
    explicit Move(std::unique_ptr<Sequences::Sequence> singleSequence);
    explicit Move(Sequences::SequenceList sequences);
    ~Move();
    Move(const Move&) = delete;
    Move& operator=(const Move&) = delete;

    // Appends the other move's sequences after this move's; an empty or null move changes
    // nothing.
    void MergeWith(std::unique_ptr<Move> other);
    void MergeWith(Move&& other);

    bool CountsAsMove() const;
    bool MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const;
    // Throws std::logic_error "Move has no sequences" for a move without sequences.
    Sequences::Sequence& MainSequence() const;
    Slots::Slot* GetMainDestinationSlot() const;
    std::unique_ptr<Undos::Core::MoveCommand> CreateUndoCommand() const;

    // Advances every unfinished sequence by the same time; true once all are finished.
    bool Apply(float deltaTime);
    // True once, as soon as every goal-bound sequence has started its goal leg and every
    // other sequence has finished.
    bool JustReachedGoalAndFinishedOtherSequences();
    // The first call writes the outcome of every sequence into the board; later calls do
    // nothing.
    void EnsureLevelStateUpdated();
    bool HasUpdatedLevelState() const { return hasUpdatedLevelState; }
    bool IncludesAnyFatalFalls() const;
    void HandleFatalFall();

    const Sequences::SequenceList& GetSequences() const { return sequences; }

  private:
    Sequences::SequenceList sequences;
    bool hasUpdatedLevelState = false;
    bool goalReachedReported = false;
};

}  // namespace Game::Moves::Core
