#pragma once

#include <memory>
#include <span>
#include <vector>

#include "moves/Legs.h"
#include "platform/Ref.h"

namespace Game::Slots {
class Slot;
}
namespace Game::Assets {
class SharedAssets;
}
namespace Game::Solutions {
class SolutionMove;
}
namespace Game::Moves::Core {
class LegSounds;
}
namespace Game::Undos::Sequences {
class SequenceCommand;
}

namespace Game::Moves::Sequences {

// The legs of one creature or egg in a move, with what the sequence does to the board when
// the move is settled.
class Sequence {
  public:
    Sequence(Core::LegList legs, Engine::Ref<Slots::Slot> originSlot,
             Engine::Ref<Slots::Slot> destinationSlot,
             std::shared_ptr<const Assets::SharedAssets> a);
    virtual ~Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    Slots::Slot* GetDestinationSlot() const { return destinationSlot.Get(); }
    Slots::Slot* GetOriginSlot() const { return originSlot.Get(); }
    const Engine::Ref<Slots::Slot>& DestinationSlotRef() const { return destinationSlot; }
    const Engine::Ref<Slots::Slot>& OriginSlotRef() const { return originSlot; }

    // True at once when already finished; otherwise advances the legs.
    bool Apply(float deltaTime);
    const std::vector<Core::Leg*>& GetStartedLegs() const { return legs.GetStartedLegs(); }
    void ClearStartedLegs() { legs.ClearStartedLegs(); }
    bool IsFinished() const { return finished; }
    bool HasReachedGoal() const { return goalReached; }
    void SetGoalReached() { goalReached = true; }

    const Core::Legs& GetLegs() const { return legs; }
    const Assets::SharedAssets& GetAssets() const { return *a; }

    // Advances the legs; true when the last leg has just finished.
    virtual bool DoApply(float deltaTime) = 0;
    // Whether the sequence consumes one move of the budget.
    virtual bool CountsAsMove() const = 0;
    // Whether this is the move the level's solution expects.
    virtual bool MatchesSolutionMove(const Solutions::SolutionMove& solutionMove) const = 0;
    // What takes the sequence back; made before any leg has played.
    virtual std::unique_ptr<Undos::Sequences::SequenceCommand> CreateUndoCommand() const = 0;
    // Writes the sequence's outcome into the board.
    virtual void UpdateLevelState() = 0;
    // Called when the level ends because of a fall.
    virtual void HandleFatalFall() = 0;
    // Plays the sound of a leg that has just started.
    virtual void PlayLegAudio(const Core::Leg& leg, Core::LegSounds& fx) = 0;

  protected:
    Core::Legs legs;
    Engine::Ref<Slots::Slot> originSlot;
    Engine::Ref<Slots::Slot> destinationSlot;
    std::shared_ptr<const Assets::SharedAssets> a;
    bool finished = false;
    bool goalReached = false;
};

using SequenceList = std::vector<std::unique_ptr<Sequence>>;

}  // namespace Game::Moves::Sequences
