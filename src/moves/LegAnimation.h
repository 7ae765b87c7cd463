#pragma once

#include "board/LegType.h"

namespace Game::Slots {
class Slot;
}
namespace Game::Assets {
class SharedAssets;
}

namespace Game::Moves::Animations {

// Poses scene objects for one leg. The leg calls Apply every frame while it is current, with
// the same slots and a progress that never decreases; the first call may already be at 1.
class LegAnimation {
  public:
    virtual ~LegAnimation() = default;

    virtual void Apply(Slots::Slot& from, Slots::Slot& to, float progress,
                       const Assets::SharedAssets& a) = 0;
    virtual Core::LegType Type() const = 0;

  protected:
    LegAnimation() = default;
    LegAnimation(const LegAnimation&) = default;
    LegAnimation& operator=(const LegAnimation&) = default;
};

}  // namespace Game::Moves::Animations
