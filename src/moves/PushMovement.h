#pragma once

#include <vector>

#include "moves/CharacterMovement.h"
#include "moves/Sequence.h"

namespace Game::Characters {

// A creature that pushes the unbroken row of creatures and eggs in front of it one cell on,
// when nothing blocks the row; otherwise it walks like a walker limited to one cell.
class PushMovement : public CharacterMovement {
  public:
    // The pusher's walk leg, pushing or not, seconds.
    float walkDuration = 0.3f;
    // The stop leg when it cannot push, seconds.
    float stopDuration = 0.2f;
    // Stagger between the pushed creatures: the k-th of the row starts k times this after the
    // pusher's walk starts. Above 0.
    float pushedDelay = 0.08f;
    // Each pushed creature's PUSHED leg, seconds.
    float pushedDuration = 0.25f;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;

    // A wall in front, nothing to push, or a wall at the end of the row.
    bool ShouldBehaveAsGroundMovement(Slot& fromSlot, const Direction& direction,
                                      Slot* neighbor) const;
    // The row of creature-holding cells in front of the pusher, nearest first.
    std::vector<Slot*> DeterminePusheeSlots(Slot& fromSlot, const Direction& direction) const;
    // A wall on the cell's side towards direction, or no creature on a platform beyond it.
    bool IsLastPusheeSlot(const Slot& pusheeSlot, const Direction& direction) const;
    std::unique_ptr<Move> CreatePushMove(Slot& fromSlot, const Direction& direction);
    Moves::Sequences::SequenceList CreatePusheeSequences(Slot& fromSlot, const Direction& direction,
                                                         float optionalRotationDelay);
};

}  // namespace Game::Characters
