/*
 * Plays one creature's legs and then settles the result on the board. Each DoApply advances the
 * legs and switches the walking animation to match; UpdateLevelState later moves the creature
 * between slots. CreateUndoCommand reads the creature's facing and parent as they are at that
 * moment, so it must run before UpdateLevelState, which may change the facing. The creature and
 * the slots are held by references that may turn out empty, so each use checks for null first.
 */
#include "moves/CharacterSequence.h"

#include <string>
#include <utility>

#include "board/Character.h"
#include "board/SharedAssets.h"
#include "board/Slot.h"
#include "board/SolutionMove.h"
#include "moves/CharacterSequenceCommand.h"
#include "moves/LegSounds.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace Game::Moves::Sequences {

using Core::LegType;

namespace {

// Legs that play without the walking animation: turning, waiting, being pushed, flinching.
bool PlaysWithoutWalking(LegType type) {
    // A leg type missing from this list counts as walking, so a new type that plays on the spot
    // has to be added here.
    return type == LegType::NOOP || type == LegType::ROTATION || type == LegType::PUSHED ||
           type == LegType::RETREAT_REACTION;
}

const std::string& MovingProperty() {
    // Made into a string once, on first use, instead of at each change of the animation.
    static const std::string property = CharacterSequence::MOVING_PARAMETER;
    return property;
}

}  // namespace

CharacterSequence::CharacterSequence(Core::LegList legs, Engine::Ref<Slots::Slot> originSlot,
                                     Engine::Ref<Slots::Slot> destinationSlot,
                                     std::shared_ptr<const Assets::SharedAssets> a,
                                     Engine::Ref<Characters::Character> character,
                                     const Tolvik::Data::Spatial::Direction& direction,
                                     bool shouldUpdateCharacterDirection)
    : Sequence(std::move(legs), std::move(originSlot), std::move(destinationSlot), std::move(a)),
      character(std::move(character)),
      direction(&direction),
      shouldUpdateCharacterDirection(shouldUpdateCharacterDirection) {}

// The legs advance first because both checks look at which legs have started. Starting comes
// before ending so that a large deltaTime, which starts and finishes the legs in one call,
// switches walking on and off again; the other way round it would be left on.
bool CharacterSequence::DoApply(float deltaTime) {
    const bool legsFinished = legs.Apply(deltaTime, *a);
    ConsiderStartingMovementAnimation();
    ConsiderEndingMovementAnimation(legsFinished);
    return legsFinished;
}

void CharacterSequence::ConsiderStartingMovementAnimation() {
    // Once walking, further walking legs change nothing, so the animator is set once per phase and
    // not every frame.
    if (animationPhase != AnimationPhase::IDLE) {
        return;
    }
    for (const Core::Leg* leg : legs.GetStartedLegs()) {
        if (!PlaysWithoutWalking(leg->Type())) {
            SetAnimationStateMoving(true);
            animationPhase = AnimationPhase::MOVING;
            return;
        }
    }
}

// Does nothing when the creature is gone or has no animator. The callers change the phase all the
// same, so the phase alone does not prove that an animation is playing.
void CharacterSequence::SetAnimationStateMoving(bool value) {
    Characters::Character* target = character.Get();
    if (target == nullptr) {
        return;
    }
    if (auto* animator = target->GetComponentInChildren<Engine::Animator>(true)) {
        animator->SetBool(MovingProperty(), value);
    }
}

void CharacterSequence::ConsiderEndingMovementAnimation(bool legsFinished) {
    if (animationPhase != AnimationPhase::MOVING) {
        return;
    }
    if (ShouldEndMovementAnimation(legsFinished)) {
        SetAnimationStateMoving(false);
        animationPhase = AnimationPhase::IDLE;
    }
}

// Walking ends at the goal leg and not only at the end of the list: while the creature plays its
// goal animation the sequence is still running, but the walk is already off.
bool CharacterSequence::ShouldEndMovementAnimation(bool legsFinished) const {
    if (legsFinished) {
        return true;
    }
    for (const Core::Leg* leg : legs.GetStartedLegs()) {
        if (leg->Type() == LegType::GOAL_REACHED) {
            return true;
        }
    }
    return false;
}

// A sequence that ends on the slot it started from, as after a mere turn, does not count.
bool CharacterSequence::CountsAsMove() const {
    return !(originSlot == destinationSlot);
}

// Compares the starting cell and the swipe direction, not where the creature ends up. Without an
// origin slot nothing matches.
bool CharacterSequence::MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const {
    const Slots::Slot* origin = originSlot.Get();
    return origin != nullptr && solutionMove.GetX() == origin->x &&
           solutionMove.GetZ() == origin->z && solutionMove.GetDirection().Is(*direction);
}

std::unique_ptr<Undos::Sequences::SequenceCommand> CharacterSequence::CreateUndoCommand() const {
    Characters::Character* target = character.Get();
    Engine::Ref<Engine::GameObject> charactersParent;
    // The creature's current facing is what an undo has to restore; the direction of the sequence
    // only stands in when the creature is gone.
    const Tolvik::Data::Spatial::Direction* originDirection = direction;
    if (target != nullptr) {
        charactersParent = target->gameObject()->Parent();
        originDirection = &target->GetDirection();
    }
    const Slots::Slot* destination = destinationSlot.Get();
    // Recorded because a goal takes a different path when the move settles: the slot gets
    // GoalReached instead of SetCharacter.
    const bool goalReached = destination != nullptr && destination->HasGoal();
    return std::make_unique<Undos::Sequences::CharacterSequenceCommand>(
        std::move(charactersParent), character, originSlot, destinationSlot, *originDirection,
        goalReached);
}

void CharacterSequence::UpdateLevelState() {
    Characters::Character* target = character.Get();
    if (target == nullptr) {
        return;
    }
    if (shouldUpdateCharacterDirection) {
        target->SetDirection(*direction);
    }
    // Clears the slot only if it still holds this creature, so another one already placed there is
    // kept. This must come before SetCharacter below: when origin and destination are the same
    // slot, clearing afterwards would remove the creature just set.
    if (Slots::Slot* origin = originSlot.Get(); origin != nullptr && origin->character == target) {
        origin->ClearCharacter();
    }
    Slots::Slot* destination = destinationSlot.Get();
    // Without a destination, or with no platform there, the creature has left its origin and is
    // entered on no other slot.
    if (destination == nullptr || !destination->HasPlatform()) {
        return;
    }
    if (destination->HasGoal()) {
        destination->GoalReached();
        return;
    }
    destination->SetCharacter(target);
}

// Scaling to zero makes the creature vanish but leaves its object in place, so references to it
// still resolve.
void CharacterSequence::HandleFatalFall() {
    if (Characters::Character* target = character.Get()) {
        target->transform().SetLocalScale(glm::vec3(0.0f));
    }
}

void CharacterSequence::PlayLegAudio(const Core::Leg& leg, Core::LegSounds& fx) {
    if (Characters::Character* target = character.Get()) {
        fx.PlayCharacterLegAudio(*target, leg);
    }
}

}  // namespace Game::Moves::Sequences
