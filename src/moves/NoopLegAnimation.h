#pragma once

#include "moves/LegAnimation.h"

namespace Game::Moves::Animations {

// A leg that only takes time: a delay before a move, the wait before an egg hatches.
class NoopLegAnimation final : public LegAnimation {
  public:
    void Apply(Slots::Slot&, Slots::Slot&, float, const Assets::SharedAssets&) override {}
    Core::LegType Type() const override { return Core::LegType::NOOP; }
};

}  // namespace Game::Moves::Animations
