// Shakes the refused creature, plays the "no" sound and pulses the guided move's pointer.
#include "play/RefusalFeedback.h"

#include "board/Character.h"
#include "board/Slot.h"
#include "guidance/Pointer.h"
#include "guidance/Pointers.h"
#include "platform/Animator.h"
#include "presentation/GameFx.h"

namespace Game::Slots {

// A cell without a creature, or a creature without an animator, only skips the shake; the sound
// and the pointer's pulse don't depend on it.
void RefusalFeedback::SwipeRefused(Slot& fromSlot) {
    if (Characters::Character* character = fromSlot.GetCharacter()) {
        if (auto* animator = character->GetComponentInChildren<Engine::Animator>(true)) {
            // The three figures are set before the trigger, so they are already in place when the
            // shake begins.
            animator->SetFloat(SHAKE_SECONDS_PARAMETER, feedback.refusalShakeSeconds);
            animator->SetFloat(SHAKE_DEGREES_PARAMETER, feedback.refusalShakeDegrees);
            animator->SetFloat(SHAKE_CYCLES_PARAMETER, feedback.refusalShakeCycles);
            animator->SetTrigger(REFUSED_TRIGGER);
        }
    }
    if (auto* sounds = fx.Get()) {
        sounds->Play(sounds->refused);
    }
    if (auto* guidance = pointers.Get()) {
        // The pulse is given only to a current pointer in its ANIMATING state; with no guided
        // move, or a pointer in another state, nothing is pulsed.
        if (auto* pointer = guidance->currentPointer.Get();
            pointer != nullptr && pointer->GetState() == Guidance::Pointer::State::ANIMATING) {
            pointer->Pulse(feedback.pointerPulseSeconds, feedback.pointerPulseScale);
        }
    }
}

}  // namespace Game::Slots
