/*
 * Declares the leg animation that turns a goal tile over and scales the character on it. It keeps
 * state between Apply calls, so one object belongs to one run of the leg.
 */
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "foundation/EditorCurve.h"
#include "moves/LegAnimation.h"
#include "platform/Ref.h"

namespace Game::Characters {
class Character;
}
namespace Tolvik::Data::Spatial {
class Direction;
}

namespace Game::Moves::Animations {

// The goal tile tips over in the direction of travel, carrying the creature, which shrinks.
class GoalReachedLegAnimation final : public LegAnimation {
  public:
    using EditorCurve = Tolvik::Data::Curves::Core::EditorCurve;

    GoalReachedLegAnimation(Characters::Character& character,
                            const Tolvik::Data::Spatial::Direction& direction,
                            EditorCurve tileRotationCurve, EditorCurve characterScaleCurve);

    void Apply(Slots::Slot& from, Slots::Slot& to, float progress,
               const Assets::SharedAssets& a) override;
    Core::LegType Type() const override { return Core::LegType::GOAL_REACHED; }

    const Tolvik::Data::Spatial::Direction& GetDirection() const { return *direction; }

  private:
    Engine::Ref<Characters::Character> character;
    // Not owned: the direction passed in must outlive the animation.
    const Tolvik::Data::Spatial::Direction* direction;
    EditorCurve tileRotationCurve;
    EditorCurve characterScaleCurve;
    // Set by the first Apply that finds a tile and not reset afterwards, which keeps reparenting
    // and particles from repeating.
    bool started = false;
    // The tile's world rotation before the turn; meaningful once started is true.
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Game::Moves::Animations
