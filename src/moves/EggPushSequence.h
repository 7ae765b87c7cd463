#pragma once

#include "moves/Sequence.h"

namespace Game::Characters {
class Egg;
}

namespace Game::Moves::Sequences {

// An egg pushed one cell by a pusher; it may fall into a hole.
class EggPushSequence : public Sequence {
  public:
    EggPushSequence(Core::LegList legs, Engine::Ref<Slots::Slot> originSlot,
                    Engine::Ref<Slots::Slot> destinationSlot,
                    std::shared_ptr<const Assets::SharedAssets> a,
                    Engine::Ref<Characters::Egg> egg);

    bool DoApply(float deltaTime) override;
    bool CountsAsMove() const override;
    // Never asked: only a move's first sequence is compared, and that is a character's.
    // Throws std::logic_error.
    bool MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const override;
    std::unique_ptr<Undos::Sequences::SequenceCommand> CreateUndoCommand() const override;
    void UpdateLevelState() override;
    void HandleFatalFall() override;
    void PlayLegAudio(const Core::Leg& leg, Core::LegSounds& fx) override;

    Characters::Egg* GetEgg() const { return egg.Get(); }

  private:
    Engine::Ref<Characters::Egg> egg;
};

}  // namespace Game::Moves::Sequences
