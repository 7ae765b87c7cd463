#pragma once

#include <cstdint>

#include "moves/CharacterMovement.h"

namespace Game::Moves::Sequences {
class HatchSequence;
}

namespace Game::Characters {

// A creature that takes off, flies a fixed number of cells over whatever lies below and
// lands. Coming down on a creature or an egg it bounces on, one cell at a time, until it
// lands on free ground or falls; an egg it bounces on hatches.
class FlyingMovement : public CharacterMovement {
  public:
    using HatchList = std::vector<std::unique_ptr<Moves::Sequences::HatchSequence>>;

    explicit FlyingMovement(std::int32_t travelDistance);

    // Cells covered before the landing decision; at least 1.
    std::int32_t travelDistance;
    float takeOffDuration = 0.25f;
    // Each FLY leg (one cell).
    float flyDuration = 0.22f;
    float landDuration = 0.25f;
    float flyToBounceDuration = 0.25f;
    float bounceToBounceDuration = 0.35f;
    float bounceToGroundDuration = 0.35f;
    float bounceToFallDuration = 0.5f;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;

    // The bounce chain from `to`, a cell that holds a creature the mover has just come down
    // on: a hatch for every egg bounced on, a bounce leg per cell, until free ground or a
    // fall. Shared with jumpers.
    static void AddBounceChain(LegList& legs, HatchList& hatches, Character& character, Slot* to,
                               const Direction& direction, float bounceToBounceDuration,
                               float bounceToGroundDuration, float bounceToFallDuration,
                               const SharedAssetsPtr& a);
    // The mover's sequence from its legs (with a goal leg when it ends on a goal), followed
    // by the hatches in the order the eggs were met. Shared with jumpers.
    static std::unique_ptr<Move> CreateAirborneMove(LegList legs, HatchList hatches,
                                                    Character& character, Slot& fromSlot,
                                                    const Direction& direction,
                                                    const SharedAssetsPtr& a);
};

}  // namespace Game::Characters
