#pragma once

#include <memory>
#include <vector>

#include "board/LegType.h"
#include "foundation/ProgressTimer.h"
#include "moves/LegAnimation.h"
#include "platform/Ref.h"

namespace Game::Slots {
class Slot;
}
namespace Game::Assets {
class SharedAssets;
}

namespace Game::Moves::Core {

// One timed step of one creature: an animation between two cells and a linear timer.
class Leg {
  public:
    // Throws std::invalid_argument "Invalid duration: " for a duration of 0 or less.
    Leg(std::unique_ptr<Animations::LegAnimation> animation, Engine::Ref<Slots::Slot> from,
        Engine::Ref<Slots::Slot> to, float duration);

    LegType Type() const { return animation->Type(); }
    // Advances the timer and poses the scene objects. Cells that no longer exist (the board
    // was cleared under a playing move) are not posed; the timer still runs.
    void Apply(float time, const Assets::SharedAssets& a);
    bool IsDone() const { return timer.IsDone(); }
    float GetSpillTime() const { return timer.GetSpillTime(); }
    float GetDuration() const { return timer.GetTotalDuration(); }

    Slots::Slot* GetFrom() const { return from.Get(); }
    Slots::Slot* GetTo() const { return to.Get(); }
    const Engine::Ref<Slots::Slot>& FromRef() const { return from; }
    const Engine::Ref<Slots::Slot>& ToRef() const { return to; }
    const Animations::LegAnimation& GetAnimation() const { return *animation; }
    Animations::LegAnimation& GetAnimation() { return *animation; }
    const Tolvik::Timers::ProgressTimer& GetTimer() const { return timer; }

  private:
    std::unique_ptr<Animations::LegAnimation> animation;
    Engine::Ref<Slots::Slot> from;
    Engine::Ref<Slots::Slot> to;
    Tolvik::Timers::ProgressTimer timer;
};

using LegList = std::vector<std::unique_ptr<Leg>>;

}  // namespace Game::Moves::Core
