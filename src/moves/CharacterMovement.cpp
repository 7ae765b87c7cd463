/*
 * Turns a planned movement into a list of timed legs and reads facts back out of that list. The
 * builders append to a list owned by the caller, while the queries find the destination, the last
 * direction and the total time from the legs already in it. The movement legs must therefore be
 * complete before a goal leg is made or a hatch is timed from them. Nothing is kept between calls;
 * durations, curves and animations come from the shared assets passed in.
 */
#include "moves/CharacterMovement.h"

#include <stdexcept>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/Egg.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "moves/GoalReachedLegAnimation.h"
#include "moves/HatchLegAnimation.h"
#include "moves/HatchSequence.h"
#include "moves/NoopLegAnimation.h"
#include "moves/RotationLegAnimation.h"
#include "moves/TranslationLegAnimation.h"

namespace Game::Characters {

using Moves::Core::LegType;

void CharacterMovement::ConsiderAddingDelayLeg(LegList& legs, Slot& fromSlot, float delay) {
    if (delay > 0.0f) {
        legs.push_back(std::make_unique<Leg>(
            std::make_unique<Moves::Animations::NoopLegAnimation>(), &fromSlot, &fromSlot, delay));
    }
}

void CharacterMovement::ConsiderAddingRotationLeg(LegList& legs, Character& character,
                                                  Slot& fromSlot, const Direction& direction,
                                                  const SharedAssetsPtr& a) {
    // This is the facing the creature has while the move is planned, not one that an earlier leg
    // in the list will turn it to. The leg lasts the same time whatever the angle of the turn.
    const Direction& facing = character.GetDirection();
    if (facing == direction) {
        return;
    }
    legs.push_back(std::make_unique<Leg>(
        Moves::Animations::RotationLegAnimationFactory::Create(character, facing, direction),
        &fromSlot, &fromSlot, a->lc.characterRotationDuration));
}

void CharacterMovement::AddStopLeg(LegList& legs, Character& character, Slot& current, Slot& next,
                                   float stopDuration, const SharedAssetsPtr& a) {
    // The leg points at next although the creature stays on current. Code that reads the list must
    // look at the STOP type before it takes GetTo() as the place reached.
    legs.push_back(
        std::make_unique<Leg>(a->lc.stop.Animate(character), &current, &next, stopDuration));
}

// Only the last leg decides. After a step from A to B and a STOP from B towards C the answer is B;
// without the STOP it would be the last leg's target. An empty list gives null, which callers must
// handle before they pass the slot on as a reference.
Slots::Slot* CharacterMovement::DetermineDestinationSlot(const LegList& movementLegs) {
    if (movementLegs.empty()) {
        return nullptr;
    }
    const Leg& last = *movementLegs.back();
    const LegType type = last.Type();
    if (type == LegType::STOP || type == LegType::CRAWL_TO_STOP) {
        return last.GetFrom();
    }
    return last.GetTo();
}

void CharacterMovement::ConsiderAddingGoalReachedLeg(LegList& legs, Character& character,
                                                     Slot& destinationSlot,
                                                     const SharedAssetsPtr& a) {
    if (destinationSlot.HasGoal()) {
        // The direction is worked out from the legs before the new one is appended, so the list
        // must already hold a step between neighbours or this throws.
        legs.push_back(CreateGoalReachedLeg(legs, character, destinationSlot, a));
    }
}

std::unique_ptr<Moves::Core::Leg> CharacterMovement::CreateGoalReachedLeg(
    const LegList& movementLegs, Character& character, Slot& destinationSlot,
    const SharedAssetsPtr& a) {
    return CreateGoalReachedLegWithDirection(DetermineLastDirection(movementLegs), character,
                                             destinationSlot, a);
}

std::unique_ptr<Moves::Core::Leg> CharacterMovement::CreateGoalReachedLegWithDirection(
    const Direction& lastDirection, Character& character, Slot& destinationSlot,
    const SharedAssetsPtr& a) {
    return std::make_unique<Leg>(std::make_unique<Moves::Animations::GoalReachedLegAnimation>(
                                     character, lastDirection, a->lc.goalReachedTileRotationCurve,
                                     a->lc.goalReachedCharacterScaleCurve),
                                 &destinationSlot, &destinationSlot,
                                 a->lc.goalReachedAnimationDuration);
}

const Tolvik::Data::Spatial::Direction& CharacterMovement::DetermineLastDirection(
    const LegList& movementLegs) {
    // Searches from the end and skips legs that do not join two neighbouring cells, such as waits
    // and turns on the spot. If the last such leg is a STOP towards the east, the result is west;
    // an ordinary step east gives east.
    for (auto it = movementLegs.rbegin(); it != movementLegs.rend(); ++it) {
        const Leg& leg = **it;
        const Slot* from = leg.GetFrom();
        const Slot* to = leg.GetTo();
        if (from == nullptr || to == nullptr || !from->IsNeighbor(*to)) {
            continue;
        }
        const Direction& step = from->GetDirectionToNeighbor(*to);
        return leg.Type() == LegType::STOP ? step.Inverse() : step;
    }
    throw std::logic_error("Unable to determine last direction");
}

// Legs are counted as playing one after another, so 0.25 and 0.5 make 0.75; an empty list gives 0.
float CharacterMovement::CalculateDuration(const LegList& legs) {
    float total = 0.0f;
    for (const auto& leg : legs) {
        total += leg->GetDuration();
    }
    return total;
}

std::unique_ptr<Moves::Sequences::HatchSequence> CharacterMovement::CreateHatchSequence(
    const LegList& legsUntilEgg, Slot& eggSlot, const SharedAssetsPtr& a) {
    Egg* egg = eggSlot.GetEgg();
    // Checked before the creature is made, so a slot without an egg fails with nothing created.
    if (egg == nullptr) {
        throw std::logic_error("Slot has no Egg: " + eggSlot.ToString());
    }
    // The hatch runs as a sequence of its own, so it has to wait out the other creature's legs:
    // legs of 0.2 and 0.4 put a delay of 0.6 in front of it. With no time to wait, the delay leg
    // is left out.
    const float wait = CalculateDuration(legsUntilEgg);
    Character* character = egg->InstantiateCharacter();
    LegList legs;
    ConsiderAddingDelayLeg(legs, eggSlot, wait);
    legs.push_back(std::make_unique<Leg>(a->lc.hatch.Animate(*egg, *character), &eggSlot, &eggSlot,
                                         a->lc.hatch.duration));
    // The new creature has taken no step to read a direction from, so its own facing is passed in
    // place of one derived from legs.
    if (eggSlot.HasGoal()) {
        legs.push_back(
            CreateGoalReachedLegWithDirection(character->GetDirection(), *character, eggSlot, a));
    }
    return std::make_unique<Moves::Sequences::HatchSequence>(std::move(legs), &eggSlot, &eggSlot, a,
                                                             egg, character);
}

}  // namespace Game::Characters
