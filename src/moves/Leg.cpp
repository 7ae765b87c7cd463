/*
 * Joins an animation, its two cells and a linear timer into one playable step. Each Apply moves
 * the timer first and then passes the new progress to the animation.
 */
#include "moves/Leg.h"

#include <utility>

#include "board/Slot.h"
#include "foundation/Curve.h"

namespace Game::Moves::Core {

Leg::Leg(std::unique_ptr<Animations::LegAnimation> animation, Engine::Ref<Slots::Slot> from,
         Engine::Ref<Slots::Slot> to, float duration)
    : animation(std::move(animation)),
      from(std::move(from)),
      to(std::move(to)),
      timer(Tolvik::Timers::ProgressTimer::Instant(duration,
                                                   Tolvik::Data::Curves::Core::Curve::LINEAR())) {}

void Leg::Apply(float time, const Assets::SharedAssets& a) {
    // Runs before the cell check, so a leg whose cells are gone still ends and lets the next one
    // start.
    timer.Update(time);
    Slots::Slot* fromSlot = from.Get();
    Slots::Slot* toSlot = to.Get();
    if (fromSlot != nullptr && toSlot != nullptr) {
        animation->Apply(*fromSlot, *toSlot, timer.GetProgress(), a);
    }
}

}  // namespace Game::Moves::Core
