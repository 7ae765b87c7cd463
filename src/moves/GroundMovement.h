#pragma once

#include <cstdint>

#include "moves/CharacterMovement.h"
#include "moves/MoveType.h"

namespace Game::Characters {

// A creature that walks in the swiped direction until it has covered its travel distance or
// is stopped, falls off where there is no platform and sinks into a goal it comes to rest
// on. A caterpillar it runs into retreats in the same direction.
class GroundMovement : public CharacterMovement {
  public:
    using MoveType = Moves::Core::MoveType;

    // The most cells walked on one swipe.
    std::int32_t travelDistance = 1;
    // One walk leg (one cell), seconds.
    float walkDuration = 0.25f;
    // The stop leg when the creature is stopped, seconds.
    float stopDuration = 0.2f;

    std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) override;

    // The walking rules for the creature on fromSlot; also used by pushers that cannot push.
    static std::unique_ptr<Move> DoCreateMove(Slot& fromSlot, const Direction& direction,
                                              float delay, int travelDistance, float walkDuration,
                                              float stopDuration, const SharedAssetsPtr& a,
                                              MoveType moveType = MoveType::NORMAL);
    // The flinch leg of a retreating creature; nothing for a NORMAL move.
    static void ConsiderAddingRetreatReactionLeg(LegList& legs, MoveType moveType, Slot& fromSlot,
                                                 Character& character, const SharedAssetsPtr& a);
    // A walk into the cell without platform, then the fall in it.
    static void AddLegsForSlotWithoutPlatform(LegList& legs, Character& character, Slot& current,
                                              Slot& next, float walkDuration,
                                              const SharedAssetsPtr& a);
    // The retreat of the caterpillar in next, timed from the walker's legs up to and including
    // its stop leg; null when next holds any other kind.
    static std::unique_ptr<Move> ConsiderCreatingRetreatMove(const LegList& legs, Slot& next,
                                                             const Direction& direction,
                                                             float stopDuration,
                                                             const SharedAssetsPtr& a);
};

}  // namespace Game::Characters
