#pragma once

#include "moves/CharacterMovement.h"

namespace Game::Characters {

// A creature that jumps exactly one cell, over a wall if there is one. Coming down on a
// creature or an egg it bounces on like a flyer; an egg it bounces on hatches.
class JumpingMovement : public CharacterMovement {
  public:
    // The JUMP leg onto a free platform cell, seconds.
    float jumpDuration = 0.35f;
    float jumpToBounceDuration = 0.3f;
    // The jump off the board.
    float jumpToFallDuration = 0.55f;
    float bounceToBounceDuration = 0.35f;
    float bounceToGroundDuration = 0.35f;
    float bounceToFallDuration = 0.5f;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;
};

}  // namespace Game::Characters
