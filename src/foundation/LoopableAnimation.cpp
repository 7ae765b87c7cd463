/*
 * Pushes each frame's time into a LoopTimer and hands the resulting curve value to the subclass
 * through DoSpecificUpdate. The state gates this: while it is INACTIVE the clock stands still, so
 * Resume goes on from where Pause stopped. When the timer is done, the animation turns INACTIVE
 * and applies its end action.
 */
#include "foundation/LoopableAnimation.h"

#include "platform/GameObject.h"
#include "platform/SceneMemory.h"

namespace Tolvik::Animation {

const Data::Curves::Core::EditorCurve& LoopableAnimation::UnitLine() {
    static const Data::Curves::Core::EditorCurve line =
        Data::Curves::Core::EditorCurve::Linear(0, 0, 1, 1);
    return line;
}

void LoopableAnimation::Awake() {
    SetStartValues();
    state = initialState;
}

void LoopableAnimation::Restart(bool applyImmediately) {
    EnsureTimerStarted();
    timer->Restart();
    state = State::ACTIVE;
    // The zero step shows the start of the curve within this call, not at the next update.
    if (applyImmediately) {
        DoUpdate(0.0f);
    }
}

void LoopableAnimation::EnsureTimerStarted() {
    // The timer takes its settings once. Restart reuses it, so fields changed after this point do
    // not reach it.
    if (!timer) {
        timer.emplace(loops, delay, loopDelay, duration, loopLinger, linger,
                      // Made with its animation, often a few hundred at a level start.
                      std::allocate_shared<Data::Curves::Core::EditorCurve>(
                          Engine::Detail::SceneAllocator<Data::Curves::Core::EditorCurve>(),
                          curve));
    }
}

void LoopableAnimation::DoUpdate(float time) {
    EnsureTimerStarted();
    if (state == State::INACTIVE) {
        return;
    }
    timer->Update(time);
    // The final progress is applied before the end action, which may destroy or deactivate the
    // object.
    DoSpecificUpdate(timer->GetProgress());
    if (timer->IsDone()) {
        state = State::INACTIVE;
        ApplyEndAction();
    }
}

void LoopableAnimation::ApplyEndAction() {
    switch (endAction) {
        case AnimationEndAction::NONE:
            break;
        case AnimationEndAction::DESTROY_GAME_OBJECT:
            Destroy(gameObject());
            break;
        case AnimationEndAction::DESTROY_COMPONENT:
            Destroy(this);
            break;
        case AnimationEndAction::DEACTIVATE_GAME_OBJECT:
            gameObject()->SetActive(false);
            break;
        case AnimationEndAction::DISABLE_COMPONENT:
            enabled = false;
            break;
    }
}

}  // namespace Tolvik::Animation
