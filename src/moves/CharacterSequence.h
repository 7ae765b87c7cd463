/*
 * Ties a list of legs to the creature that performs them, its direction and its walking state. The
 * base class holds the legs and the two slots, and the overrides add what concerns the creature:
 * animation, sound, undo and the change to the board.
 */
#pragma once

#include "moves/Sequence.h"

namespace Game::Characters {
class Character;
}
namespace Tolvik::Data::Spatial {
class Direction;
}

namespace Game::Moves::Sequences {

// A creature's own movement in a move; the only kind of sequence that can come first.
class CharacterSequence : public Sequence {
  public:
    // Remembers whether walking was last switched on, so that the animation is touched only on a
    // change.
    enum class AnimationPhase { IDLE = 0, MOVING = 1 };

    // Name of the creature's boolean animation parameter for walking.
    static constexpr const char* MOVING_PARAMETER = "moving";

    CharacterSequence(Core::LegList legs, Engine::Ref<Slots::Slot> originSlot,
                      Engine::Ref<Slots::Slot> destinationSlot,
                      std::shared_ptr<const Assets::SharedAssets> a,
                      Engine::Ref<Characters::Character> character,
                      const Tolvik::Data::Spatial::Direction& direction,
                      bool shouldUpdateCharacterDirection);

    bool DoApply(float deltaTime) override;
    bool CountsAsMove() const override;
    bool MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const override;
    std::unique_ptr<Undos::Sequences::SequenceCommand> CreateUndoCommand() const override;
    void UpdateLevelState() override;
    void HandleFatalFall() override;
    void PlayLegAudio(const Core::Leg& leg, Core::LegSounds& fx) override;

    // Null once the creature is gone, so check the result before use.
    Characters::Character* GetCharacter() const { return character.Get(); }
    const Engine::Ref<Characters::Character>& CharacterRef() const { return character; }
    const Tolvik::Data::Spatial::Direction& GetDirection() const { return *direction; }
    bool ShouldUpdateCharacterDirection() const { return shouldUpdateCharacterDirection; }
    AnimationPhase GetAnimationPhase() const { return animationPhase; }

  private:
    void ConsiderStartingMovementAnimation();
    void SetAnimationStateMoving(bool value);
    void ConsiderEndingMovementAnimation(bool finished);
    bool ShouldEndMovementAnimation(bool finished) const;

    Engine::Ref<Characters::Character> character;
    // Points at the object given to the constructor and does not own it; that Direction must
    // outlive the sequence.
    const Tolvik::Data::Spatial::Direction* direction;
    // When false, settling the move leaves the creature's facing as it was, though direction is
    // still used to match a solution move.
    bool shouldUpdateCharacterDirection;
    // Starts idle, so a sequence that only waits or turns never switches walking on.
    AnimationPhase animationPhase = AnimationPhase::IDLE;
};

}  // namespace Game::Moves::Sequences
