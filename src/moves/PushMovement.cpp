/*
 * Turns a step in a direction into a Move: a plain one-cell walk when nothing can be pushed,
 * otherwise a push. CreateMove asks ShouldBehaveAsGroundMovement, which scans the row of occupied
 * cells and looks past its end; only if the row can shift does CreatePushMove build the pusher's
 * legs. CreatePusheeSequences then walks the same row again and gives each pushed creature or egg
 * its own sequence, started a little later than the one before. The push path relies on that first
 * check and doesn't repeat it.
 */
#include "moves/PushMovement.h"

#include <stdexcept>
#include <utility>

#include "board/Character.h"
#include "board/Direction.h"
#include "board/Egg.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "moves/CharacterSequence.h"
#include "moves/EggPushSequence.h"
#include "moves/GroundMovement.h"
#include "moves/Move.h"
#include "moves/NoopLegAnimation.h"
#include "moves/TranslationLegAnimation.h"

namespace Game::Characters {

std::unique_ptr<Moves::Core::Move> PushMovement::CreateMove(Slot& fromSlot,
                                                            const Direction& direction) {
    Slot* neighbor = fromSlot.GetNeighborInDirection(direction);
    if (ShouldBehaveAsGroundMovement(fromSlot, direction, neighbor)) {
        return GroundMovement::DoCreateMove(fromSlot, direction, 0.0f, 1, walkDuration,
                                            stopDuration, a, GroundMovement::MoveType::NORMAL);
    }
    // Reaching this point means the neighbor exists and holds a creature, and that the cell beyond
    // the row exists with no wall before it. CreatePushMove dereferences these cells without
    // checking again.
    return CreatePushMove(fromSlot, direction);
}

bool PushMovement::ShouldBehaveAsGroundMovement(Slot& fromSlot, const Direction& direction,
                                                Slot* neighbor) const {
    // The null test has to come before HasCreature. Getting past this line also guarantees a
    // non-null neighbor, so the row below has at least one cell and back() is valid.
    if (fromSlot.HasWallInDirection(direction) || neighbor == nullptr || !neighbor->HasCreature()) {
        return true;
    }
    const std::vector<Slot*> row = DeterminePusheeSlots(fromSlot, direction);
    const Slot& last = *row.back();
    // Also covers a row that runs into the board's edge, which only a creature placed on the
    // outer ring can make.
    return last.HasWallInDirection(direction) || last.GetNeighborInDirection(direction) == nullptr;
}

std::vector<Slots::Slot*> PushMovement::DeterminePusheeSlots(Slot& fromSlot,
                                                             const Direction& direction) const {
    std::vector<Slot*> row;
    Slot* slot = fromSlot.GetNeighborInDirection(direction);
    if (slot == nullptr) {
        return row;
    }
    row.push_back(slot);
    // The loop never steps onto null, because a cell without a neighbor counts as last. With
    // creatures on the next three cells and the fourth empty, the row is those three, nearest
    // first.
    while (!IsLastPusheeSlot(*slot, direction)) {
        slot = slot->GetNeighborInDirection(direction);
        row.push_back(slot);
    }
    return row;
}

bool PushMovement::IsLastPusheeSlot(const Slot& pusheeSlot, const Direction& direction) const {
    if (pusheeSlot.HasWallInDirection(direction)) {
        return true;
    }
    const Slot* next = pusheeSlot.GetNeighborInDirection(direction);
    // A missing platform ends the row just as an empty cell does, so the last creature can be
    // pushed over a gap, where it gets a fall leg.
    return next == nullptr || !next->HasPlatform() || !next->HasCreature();
}

std::unique_ptr<Moves::Core::Move> PushMovement::CreatePushMove(Slot& fromSlot,
                                                                const Direction& direction) {
    Character* character = fromSlot.GetCharacter();
    if (character == nullptr) {
        throw std::logic_error("Slot has no Character: " + fromSlot.ToString());
    }
    Slot* destination = fromSlot.GetNeighborInDirection(direction);
    LegList legs;
    ConsiderAddingRotationLeg(legs, *character, fromSlot, direction, a);
    // Measured before the walk leg is appended, so it covers only the turn, if there is one. The
    // pushed row waits this long as well, or it would start moving while the pusher is still
    // turning.
    const float optionalRotationDelay = CalculateDuration(legs);
    legs.push_back(std::make_unique<Leg>(a->lc.walk.Animate(*character), &fromSlot, destination,
                                         walkDuration));
    ConsiderAddingGoalReachedLeg(legs, *character, *destination, a);
    auto move = std::make_unique<Move>(std::make_unique<Moves::Sequences::CharacterSequence>(
        std::move(legs), &fromSlot, destination, a, character, direction, true));
    move->MergeWith(Move(CreatePusheeSequences(fromSlot, direction, optionalRotationDelay)));
    return move;
}

Moves::Sequences::SequenceList PushMovement::CreatePusheeSequences(Slot& fromSlot,
                                                                   const Direction& direction,
                                                                   float optionalRotationDelay) {
    Moves::Sequences::SequenceList result;
    float delay = pushedDelay + optionalRotationDelay;
    for (Slot* from : DeterminePusheeSlots(fromSlot, direction)) {
        Slot* to = from->GetNeighborInDirection(direction);
        Character* pushedCharacter = from->GetCharacter();
        // An egg is looked up only when the cell has no Character, so at most one of the two
        // pointers is set; it later picks the sequence type.
        Egg* pushedEgg = pushedCharacter == nullptr ? from->GetEgg() : nullptr;
        Creature& creature = from->GetCreature();

        LegList legs;
        // The wait is a leg of its own that starts and ends on the same cell, which holds the
        // creature back without moving it.
        legs.push_back(std::make_unique<Leg>(
            std::make_unique<Moves::Animations::NoopLegAnimation>(), from, from, delay));
        legs.push_back(
            std::make_unique<Leg>(a->lc.pushed.Animate(creature), from, to, pushedDuration));
        if (pushedCharacter != nullptr) {
            ConsiderAddingGoalReachedLeg(legs, *pushedCharacter, *to, a);
        }
        // The fall has the gap cell as both ends, so it begins only after the push leg has carried
        // the creature there.
        if (!to->HasPlatform()) {
            legs.push_back(std::make_unique<Leg>(a->lc.groundToFall.Animate(creature), to, to,
                                                 a->lc.standardFallDuration));
        }
        if (pushedCharacter != nullptr) {
            // A pushed creature keeps its own facing.
            result.push_back(std::make_unique<Moves::Sequences::CharacterSequence>(
                std::move(legs), from, to, a, pushedCharacter, direction, false));
        } else {
            result.push_back(std::make_unique<Moves::Sequences::EggPushSequence>(
                std::move(legs), from, to, a, pushedEgg));
        }
        // With the default 0.08 and a turn of 0.2 seconds, the first creature waits 0.28 and the
        // second 0.36.
        delay += pushedDelay;
    }
    return result;
}

}  // namespace Game::Characters
