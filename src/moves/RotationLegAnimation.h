#pragma once

#include <memory>

#include "moves/LegAnimation.h"
#include "platform/Ref.h"

namespace Game::Characters {
class Character;
}
namespace Tolvik::Data::Spatial {
class Direction;
}

namespace Game::Moves::Animations {

// A creature turning on its cell from one heading to another (degrees about the vertical).
class RotationLegAnimation final : public LegAnimation {
  public:
    RotationLegAnimation(Characters::Character& character, int fromRotation, int toRotation);

    void Apply(Slots::Slot& from, Slots::Slot& to, float progress,
               const Assets::SharedAssets& a) override;
    Core::LegType Type() const override { return Core::LegType::ROTATION; }

    int GetFromRotation() const { return fromRotation; }
    int GetToRotation() const { return toRotation; }

  private:
    Engine::Ref<Characters::Character> character;
    int fromRotation;
    int toRotation;
};

class RotationLegAnimationFactory {
  public:
    // From fromDirection's heading, turning the shorter way; a half turn goes right, so the
    // end heading may lie outside -180..180.
    static std::unique_ptr<RotationLegAnimation> Create(
        Characters::Character& character, const Tolvik::Data::Spatial::Direction& fromDirection,
        const Tolvik::Data::Spatial::Direction& toDirection);
};

}  // namespace Game::Moves::Animations
