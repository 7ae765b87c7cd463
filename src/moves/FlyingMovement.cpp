/*
 * Plans the moves of airborne characters. CreateMove lays out turn, take-off and flight, then
 * looks at the last cell to choose between landing, falling and bouncing. AddBounceChain extends
 * the legs over neighbouring creatures and collects a hatch for each egg on the way, and
 * CreateAirborneMove turns legs and hatches into the finished move.
 */
#include "moves/FlyingMovement.h"

#include <stdexcept>
#include <utility>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "moves/CharacterSequence.h"
#include "moves/HatchSequence.h"
#include "moves/Move.h"
#include "moves/TranslationLegAnimation.h"

namespace Game::Characters {

FlyingMovement::FlyingMovement(std::int32_t travelDistance) : travelDistance(travelDistance) {}

std::unique_ptr<Moves::Core::Move> FlyingMovement::CreateMove(Slot& fromSlot,
                                                              const Direction& direction) {
    Character* character = fromSlot.GetCharacter();
    if (character == nullptr) {
        throw std::logic_error("Slot has no Character: " + fromSlot.ToString());
    }
    const auto& lc = a->lc;
    LegList legs;
    HatchList hatches;
    ConsiderAddingRotationLeg(legs, *character, fromSlot, direction, a);
    // Start and end are the same slot: taking off covers no cell and does not use up
    // travelDistance.
    legs.push_back(std::make_unique<Leg>(lc.takeOff.Animate(*character), &fromSlot, &fromSlot,
                                         takeOffDuration));

    // Nothing on the cells flown over counts: walls, creatures, eggs and holes alike.
    Slot* current = &fromSlot;
    // Stops one cell short, as the last cell depends on what is there. A distance of 3 gives two
    // fly legs here; with the default durations and a free landing the whole flight takes 0.25 + 3
    // * 0.22 + 0.25 = 1.16 s, without a turn. A distance of 1 skips the loop.
    for (int i = 0; i < travelDistance - 1; ++i) {
        Slot* next = current->GetNeighborInDirection(direction);
        if (next == nullptr) {
            // current stays on the last existing cell, so the lookup after the loop yields null
            // again and the fall is chosen.
            break;
        }
        legs.push_back(
            std::make_unique<Leg>(lc.fly.Animate(*character), current, next, flyDuration));
        current = next;
    }

    Slot* to = current->GetNeighborInDirection(direction);
    if (to == nullptr) {
        // Past the board's outer edge: down from the last cell of the outer ring.
        legs.push_back(std::make_unique<Leg>(lc.flyToFall.Animate(*character), current, current,
                                             lc.standardFallDuration));
    } else if (to->HasPlatform() && to->HasCreature()) {
        // Replaces the usual fly leg into the last cell. The chain has to follow it, since hatches
        // are timed from the legs gathered so far.
        legs.push_back(std::make_unique<Leg>(lc.flyToBounce.Animate(*character), current, to,
                                             flyToBounceDuration));
        AddBounceChain(legs, hatches, *character, to, direction, bounceToBounceDuration,
                       bounceToGroundDuration, bounceToFallDuration, a);
    } else if (to->HasPlatform()) {
        legs.push_back(std::make_unique<Leg>(lc.fly.Animate(*character), current, to, flyDuration));
        // Flying in and landing are separate legs; the landing stays on the cell already reached.
        legs.push_back(std::make_unique<Leg>(lc.land.Animate(*character), to, to, landDuration));
    } else {
        legs.push_back(std::make_unique<Leg>(lc.fly.Animate(*character), current, to, flyDuration));
        legs.push_back(std::make_unique<Leg>(lc.flyToFall.Animate(*character), to, to,
                                             lc.standardFallDuration));
    }
    return CreateAirborneMove(std::move(legs), std::move(hatches), *character, fromSlot, direction,
                              a);
}

void FlyingMovement::AddBounceChain(LegList& legs, HatchList& hatches, Character& character,
                                    Slot* to, const Direction& direction,
                                    float bounceToBounceDuration, float bounceToGroundDuration,
                                    float bounceToFallDuration, const SharedAssetsPtr& a) {
    const auto& lc = a->lc;
    // Ends by itself once the latest leg led to a cell without a creature. With creatures on two
    // cells in a row and free ground behind them, the first pass adds a bounce to the second
    // creature and the next one a bounce to the ground, 0.35 + 0.35 = 0.7 s by default.
    while (to != nullptr && to->HasCreature()) {
        // The hatch must be created before the leg leaving this cell is appended; after that, legs
        // would already include the next bounce.
        if (to->HasEgg()) {
            // Starts the moment the bounce onto the egg ends.
            hatches.push_back(CreateHatchSequence(legs, *to, a));
        }
        Slot* next = to->GetNeighborInDirection(direction);
        if (next == nullptr) {
            // Only a creature placed on the board's outer ring has no cell beyond it.
            legs.push_back(std::make_unique<Leg>(lc.bounceToFall.Animate(character), to, to,
                                                 bounceToFallDuration));
            return;
        }
        // Asked before the platform test, because a creature ahead keeps the chain going while
        // free ground ends it.
        if (next->HasCreature()) {
            legs.push_back(std::make_unique<Leg>(lc.bounceToBounce.Animate(character), to, next,
                                                 bounceToBounceDuration));
        } else if (next->HasPlatform()) {
            legs.push_back(std::make_unique<Leg>(lc.bounceToGround.Animate(character), to, next,
                                                 bounceToGroundDuration));
        } else {
            legs.push_back(std::make_unique<Leg>(lc.bounceToFall.Animate(character), to, next,
                                                 bounceToFallDuration));
        }
        // After a landing or a fall this is a cell without a creature, so the loop condition
        // fails.
        to = next;
    }
}

std::unique_ptr<Moves::Core::Move> FlyingMovement::CreateAirborneMove(
    LegList legs, HatchList hatches, Character& character, Slot& fromSlot,
    const Direction& direction, const SharedAssetsPtr& a) {
    // Worked out before legs is moved into the sequence below, as is the goal leg, which needs
    // this slot. Null falls back to the start cell.
    Slot* destination = DetermineDestinationSlot(legs);
    if (destination == nullptr) {
        destination = &fromSlot;
    }
    ConsiderAddingGoalReachedLeg(legs, character, *destination, a);
    Moves::Sequences::SequenceList sequences;
    // The mover's sequence has to come first: a move is compared with a solution by its first
    // sequence.
    sequences.push_back(std::make_unique<Moves::Sequences::CharacterSequence>(
        std::move(legs), &fromSlot, destination, a, &character, direction, true));
    // Ownership passes one by one, since the hatches are held as a more specific pointer type than
    // the sequence list takes.
    for (auto& hatch : hatches) {
        sequences.push_back(std::move(hatch));
    }
    return std::make_unique<Move>(std::move(sequences));
}

}  // namespace Game::Characters
