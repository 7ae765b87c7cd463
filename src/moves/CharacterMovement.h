#pragma once

#include <memory>

#include "moves/Leg.h"
#include "platform/Component.h"

namespace Game::Slots {
class Slot;
}
namespace Game::Assets {
class SharedAssets;
}
namespace Game::Moves::Core {
class Move;
}
namespace Game::Moves::Sequences {
class HatchSequence;
}
namespace Tolvik::Data::Spatial {
class Direction;
}

namespace Game::Characters {

class Character;

// The movement rules of one kind of creature, on the creature's scene object. It only plans:
// it reads the board and answers the complete move of a swipe; nothing changes until the
// driver settles the move. The static builders are shared by every movement kind.
class CharacterMovement : public Engine::Component {
  public:
    using Direction = Tolvik::Data::Spatial::Direction;
    using Leg = Moves::Core::Leg;
    using LegList = Moves::Core::LegList;
    using Move = Moves::Core::Move;
    using Slot = Slots::Slot;
    using SharedAssetsPtr = std::shared_ptr<const Assets::SharedAssets>;

    SharedAssetsPtr a;

    // The move of a swipe on fromSlot's creature towards direction.
    virtual std::unique_ptr<Move> CreateMove(Slot& fromSlot, const Direction& direction) = 0;

    // A NOOP leg on fromSlot lasting delay, when delay is above 0.
    static void ConsiderAddingDelayLeg(LegList& legs, Slot& fromSlot, float delay);
    // A ROTATION leg on fromSlot when the creature does not face direction yet.
    static void ConsiderAddingRotationLeg(LegList& legs, Character& character, Slot& fromSlot,
                                          const Direction& direction, const SharedAssetsPtr& a);
    // A STOP leg from current towards the blocked cell next; the creature stays on current.
    static void AddStopLeg(LegList& legs, Character& character, Slot& current, Slot& next,
                           float stopDuration, const SharedAssetsPtr& a);
    // The cell stood on after a final stop, otherwise the last leg's cell.
    static Slot* DetermineDestinationSlot(const LegList& movementLegs);
    // A GOAL_REACHED leg when destinationSlot is a goal.
    static void ConsiderAddingGoalReachedLeg(LegList& legs, Character& character,
                                             Slot& destinationSlot, const SharedAssetsPtr& a);
    static std::unique_ptr<Leg> CreateGoalReachedLeg(const LegList& movementLegs,
                                                     Character& character, Slot& destinationSlot,
                                                     const SharedAssetsPtr& a);
    static std::unique_ptr<Leg> CreateGoalReachedLegWithDirection(const Direction& lastDirection,
                                                                  Character& character,
                                                                  Slot& destinationSlot,
                                                                  const SharedAssetsPtr& a);
    // The direction of the last step between two cells, inverted after a stop; throws
    // std::logic_error "Unable to determine last direction" when there is none.
    static const Direction& DetermineLastDirection(const LegList& movementLegs);
    static float CalculateDuration(const LegList& legs);
    // The hatch of the egg on eggSlot, which a creature comes down on after legsUntilEgg: the
    // new creature is made at once, invisible, and grows when the bounce onto the egg ends.
    static std::unique_ptr<Moves::Sequences::HatchSequence> CreateHatchSequence(
        const LegList& legsUntilEgg, Slot& eggSlot, const SharedAssetsPtr& a);
};

}  // namespace Game::Characters
