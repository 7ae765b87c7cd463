/*
 * Plans walking moves, and the retreats they set off, as lists of timed legs. CreateMove passes
 * its settings to DoCreateMove, which steps from cell to cell until something stops the character
 * or the distance is used up. Bumping into a caterpillar calls DoCreateMove again for that one,
 * with a delay and the shared retreat settings, and the result is merged into the first move. The
 * helpers for holes and retreats also serve the crawling movement.
 */
#include "moves/GroundMovement.h"

#include <stdexcept>
#include <utility>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "moves/CharacterSequence.h"
#include "moves/Move.h"
#include "moves/ParticleEffectLegAnimation.h"
#include "moves/TranslationLegAnimation.h"

namespace Game::Characters {

using Moves::Core::LegType;

std::unique_ptr<Moves::Core::Move> GroundMovement::CreateMove(Slot& fromSlot,
                                                              const Direction& direction) {
    // No delay and the normal type: a move of this kind gets no retreat reaction leg.
    return DoCreateMove(fromSlot, direction, 0.0f, travelDistance, walkDuration, stopDuration, a,
                        MoveType::NORMAL);
}

std::unique_ptr<Moves::Core::Move> GroundMovement::DoCreateMove(
    Slot& fromSlot, const Direction& direction, float delay, int travelDistance, float walkDuration,
    float stopDuration, const SharedAssetsPtr& a, MoveType moveType) {
    Character* character = fromSlot.GetCharacter();
    if (character == nullptr) {
        throw std::logic_error("Slot has no Character: " + fromSlot.ToString());
    }
    LegList legs;
    // The order of these three is the order of play: wait until bumped, react, then turn. The
    // delay comes first so that a further retreat, timed from the total of these legs, also counts
    // from the start of the whole move.
    ConsiderAddingDelayLeg(legs, fromSlot, delay);
    ConsiderAddingRetreatReactionLeg(legs, moveType, fromSlot, *character, a);
    ConsiderAddingRotationLeg(legs, *character, fromSlot, direction, a);

    Slot* current = &fromSlot;
    std::unique_ptr<Move> retreat;
    // walked grows after a full step; the other branches leave the loop. A distance of 0 adds no
    // walk or stop legs.
    for (int walked = 0; walked < travelDistance;) {
        Slot* next = current->GetNeighborInDirection(direction);
        if (next == nullptr) {
            // Only a creature placed off the platforms, on the board's outer ring, has no cell
            // ahead; it stays where it is.
            AddStopLeg(legs, *character, *current, *current, stopDuration, a);
            break;
        }
        // Tested before the platform, so a wall in front of a hole stops the character instead of
        // letting it fall.
        if (current->HasWallInDirection(direction) || next->HasEgg()) {
            AddStopLeg(legs, *character, *current, *next, stopDuration, a);
            break;
        }
        if (!next->HasPlatform()) {
            AddLegsForSlotWithoutPlatform(legs, *character, *current, *next, walkDuration, a);
            break;
        }
        // The stop leg goes in before the retreat is planned, because the delay calculation
        // subtracts one stop duration from the total and so relies on that leg being there.
        if (next->HasCharacter()) {
            AddStopLeg(legs, *character, *current, *next, stopDuration, a);
            retreat = ConsiderCreatingRetreatMove(legs, *next, direction, stopDuration, a);
            break;
        }
        legs.push_back(
            std::make_unique<Leg>(a->lc.walk.Animate(*character), current, next, walkDuration));
        current = next;
        ++walked;
    }

    // Has to happen while legs is still filled, as the list is handed to the sequence below. Null
    // means the character ends in its start cell.
    Slot* destination = DetermineDestinationSlot(legs);
    if (destination == nullptr) {
        destination = &fromSlot;
    }
    ConsiderAddingGoalReachedLeg(legs, *character, *destination, a);
    auto move = std::make_unique<Move>(std::make_unique<Moves::Sequences::CharacterSequence>(
        std::move(legs), &fromSlot, destination, a, character, direction, true));
    // With no retreat the pointer passed on is null.
    move->MergeWith(std::move(retreat));
    return move;
}

void GroundMovement::ConsiderAddingRetreatReactionLeg(LegList& legs, MoveType moveType,
                                                      Slot& fromSlot, Character& character,
                                                      const SharedAssetsPtr& a) {
    if (moveType != MoveType::RETREAT) {
        return;
    }
    // Uses the facing the character has while the move is planned, that is, before the rotation
    // leg turns it.
    legs.push_back(
        std::make_unique<Leg>(std::make_unique<Moves::Animations::ParticleEffectLegAnimation>(
                                  LegType::RETREAT_REACTION, fromSlot.CopyPosition(),
                                  character.GetDirection().ToRotation(), a->retreatParticles),
                              &fromSlot, &fromSlot, a->lc.retreatReactionDuration));
}

void GroundMovement::AddLegsForSlotWithoutPlatform(LegList& legs, Character& character,
                                                   Slot& current, Slot& next, float walkDuration,
                                                   const SharedAssetsPtr& a) {
    legs.push_back(
        std::make_unique<Leg>(a->lc.walk.Animate(character), &current, &next, walkDuration));
    // The fall starts and ends in the cell without platform, since the walk leg has already
    // brought the character there.
    legs.push_back(std::make_unique<Leg>(a->lc.groundToFall.Animate(character), &next, &next,
                                         a->lc.standardFallDuration));
}

std::unique_ptr<Moves::Core::Move> GroundMovement::ConsiderCreatingRetreatMove(
    const LegList& legs, Slot& next, const Direction& direction, float stopDuration,
    const SharedAssetsPtr& a) {
    // Characters of other types stay put when bumped, and so does an empty cell's missing one;
    // both give null.
    const Character* bumped = next.GetCharacter();
    if (bumped == nullptr || bumped->GetType() != Levels::CharacterType::CATERPILLAR) {
        return nullptr;
    }
    // Counts from the start of the bumper's last leg. With a walk of 0.2 s, a stop of 0.2 s and a
    // multiplier of 0.5 the delay is 0.4 - 0.2 + 0.1 = 0.3 s, halfway through the stop.
    const float delay = CalculateDuration(legs) - stopDuration +
                        a->lc.retreatDelayStopDurationMultiplier * stopDuration;
    // A retreating caterpillar may bump another, so this can recurse. Each level begins at least
    // one cell further in the same direction, and the board's edge ends the chain.
    return DoCreateMove(next, direction, delay, a->lc.retreatTravelDistance,
                        a->lc.retreatWalkDuration, a->lc.retreatStopDuration, a, MoveType::RETREAT);
}

}  // namespace Game::Characters
