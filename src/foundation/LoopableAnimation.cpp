#include "foundation/LoopableAnimation.h"

#include "platform/GameObject.h"

namespace Tolvik::Animation {

void LoopableAnimation::Awake() {
    SetStartValues();
    state = initialState;
}

void LoopableAnimation::Restart(bool applyImmediately) {
    EnsureTimerStarted();
    timer->Restart();
    state = State::ACTIVE;
    if (applyImmediately) {
        DoUpdate(0.0f);
    }
}

void LoopableAnimation::EnsureTimerStarted() {
    if (!timer) {
        timer.emplace(loops, delay, loopDelay, duration, loopLinger, linger,
                      std::make_shared<Data::Curves::Core::EditorCurve>(curve));
    }
}

void LoopableAnimation::DoUpdate(float time) {
    EnsureTimerStarted();
    if (state == State::INACTIVE) {
        return;
    }
    timer->Update(time);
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
