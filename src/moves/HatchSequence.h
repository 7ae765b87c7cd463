#pragma once

#include "moves/Sequence.h"

namespace Game::Characters {
class Character;
class Egg;
}  // namespace Game::Characters

namespace Game::Moves::Sequences {

// An egg that a creature came down on hatching into a new creature on the egg's cell; on a
// goal the new creature reaches it at once. Origin and destination are the egg's cell.
class HatchSequence : public Sequence {
  public:
    HatchSequence(Core::LegList legs, Engine::Ref<Slots::Slot> originSlot,
                  Engine::Ref<Slots::Slot> destinationSlot,
                  std::shared_ptr<const Assets::SharedAssets> a, Engine::Ref<Characters::Egg> egg,
                  Engine::Ref<Characters::Character> character);

    bool DoApply(float deltaTime) override;
    // Always: a hatch changes the board even when its cell stays the same.
    bool CountsAsMove() const override;
    // Never asked; throws std::logic_error.
    bool MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const override;
    std::unique_ptr<Undos::Sequences::SequenceCommand> CreateUndoCommand() const override;
    void UpdateLevelState() override;
    // A hatch never ends off the board; throws std::logic_error.
    void HandleFatalFall() override;
    void PlayLegAudio(const Core::Leg& leg, Core::LegSounds& fx) override;

    Characters::Egg* GetEgg() const { return egg.Get(); }
    Characters::Character* GetCharacter() const { return character.Get(); }

  private:
    Engine::Ref<Characters::Egg> egg;
    Engine::Ref<Characters::Character> character;
};

}  // namespace Game::Moves::Sequences
