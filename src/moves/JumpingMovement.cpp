/*
 * Plans a jump of one cell as a list of legs, chosen by what lies ahead: no cell, a cell without
 * platform, an occupied cell or a free one. A turn towards the swipe is considered first, so that
 * it plays before the jump. FlyingMovement supplies the bounces after an occupied cell and builds
 * the finished move from the legs and hatches.
 */
#include "moves/JumpingMovement.h"

#include <stdexcept>
#include <utility>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "moves/FlyingMovement.h"
#include "moves/HatchSequence.h"
#include "moves/Move.h"
#include "moves/TranslationLegAnimation.h"

namespace Game::Characters {

std::unique_ptr<Moves::Core::Move> JumpingMovement::CreateMove(Slot& fromSlot,
                                                               const Direction& direction) {
    Character* character = fromSlot.GetCharacter();
    if (character == nullptr) {
        throw std::logic_error("Slot has no Character: " + fromSlot.ToString());
    }
    const auto& lc = a->lc;
    LegList legs;
    FlyingMovement::HatchList hatches;
    ConsiderAddingRotationLeg(legs, *character, fromSlot, direction, a);

    // A wall between the two cells is jumped over.
    Slot* to = fromSlot.GetNeighborInDirection(direction);
    // This test comes first because the later branches dereference the cell. With nothing ahead,
    // fromSlot serves as both ends of the leg, since Leg::Apply poses nothing when either cell is
    // null.
    if (to == nullptr) {
        // Only a creature placed on the board's outer ring has no cell ahead.
        legs.push_back(std::make_unique<Leg>(lc.jumpToFall.Animate(*character), &fromSlot,
                                             &fromSlot, jumpToFallDuration));
    } else if (!to->HasPlatform()) {
        legs.push_back(std::make_unique<Leg>(lc.jumpToFall.Animate(*character), &fromSlot, to,
                                             jumpToFallDuration));
    } else if (to->HasCreature()) {
        // The jump onto the occupied cell is a leg of its own and must be in the list before
        // AddBounceChain continues from that cell.
        legs.push_back(std::make_unique<Leg>(lc.jumpToBounce.Animate(*character), &fromSlot, to,
                                             jumpToBounceDuration));
        FlyingMovement::AddBounceChain(legs, hatches, *character, to, direction,
                                       bounceToBounceDuration, bounceToGroundDuration,
                                       bounceToFallDuration, a);
    } else {
        legs.push_back(
            std::make_unique<Leg>(lc.jump.Animate(*character), &fromSlot, to, jumpDuration));
    }
    // Both lists are moved from here and must not be used afterwards.
    return FlyingMovement::CreateAirborneMove(std::move(legs), std::move(hatches), *character,
                                              fromSlot, direction, a);
}

}  // namespace Game::Characters
