/*
 * Keeps a single clock that starts at minus the delay, reaches 0 when progress begins and runs on
 * past duration plus linger. Progress, phase and spill are worked out from it on demand, so no
 * phase is stored. The factories put 0 for the parts they leave out and share one constructor,
 * which checks the values and then sets the clock through Restart.
 */
#include "foundation/ProgressTimer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "foundation/FormatFloat.h"

namespace Tolvik::Timers {

ProgressTimer::ProgressTimer(float delay, float duration, float linger,
                             std::shared_ptr<const Curve> curve)
    : delay(delay), duration(duration), linger(linger), curve(std::move(curve)) {
    // Written so that NaN fails too: a NaN duration would never end.
    if (!(delay >= 0.0f)) {
        throw std::invalid_argument("Invalid delay: " + FormatFloat(delay));
    }
    if (!(duration > 0.0f)) {
        throw std::invalid_argument("Invalid duration: " + FormatFloat(duration));
    }
    if (!(linger >= 0.0f)) {
        throw std::invalid_argument("Invalid linger: " + FormatFloat(linger));
    }
    // The member is tested because the parameter of the same name has been moved from and is empty
    // by now.
    if (!this->curve) {
        throw std::invalid_argument("Timer needs a curve");
    }
    Restart();
}

ProgressTimer ProgressTimer::Instant(float duration, std::shared_ptr<const Curve> curve) {
    return ProgressTimer(0.0f, duration, 0.0f, std::move(curve));
}

ProgressTimer ProgressTimer::Delayed(float delay, float duration,
                                     std::shared_ptr<const Curve> curve) {
    return ProgressTimer(delay, duration, 0.0f, std::move(curve));
}

ProgressTimer ProgressTimer::Lingering(float duration, float linger,
                                       std::shared_ptr<const Curve> curve) {
    return ProgressTimer(0.0f, duration, linger, std::move(curve));
}

ProgressTimer ProgressTimer::Custom(float delay, float duration, float linger,
                                    std::shared_ptr<const Curve> curve) {
    return ProgressTimer(delay, duration, linger, std::move(curve));
}

float ProgressTimer::UpdateAndGetProgress(float deltaTime) {
    Update(deltaTime);
    return GetProgress();
}

float ProgressTimer::GetLinearProgress() const {
    // Covers the whole delay, when the clock is negative.
    if (time <= 0.0f) {
        return 0.0f;
    }
    if (time >= duration) {
        return 1.0f;
    }
    return time / duration;
}

float ProgressTimer::GetProgress() const {
    return curve->GetValue(GetLinearProgress());
}

void ProgressTimer::Restart() {
    // A zero delay starts the clock at exactly 0, not at -0.
    time = delay > 0.0f ? -delay : 0.0f;
}

void ProgressTimer::RestartWithNewDuration(float duration) {
    // Delay and linger stay as they were, and the clock goes back to the start of the delay.
    this->duration = duration;
    Restart();
}

ProgressTimer ProgressTimer::ReversedInPlace(float linger) const {
    ProgressTimer reversed(this->linger, duration, linger, curve->Reverse());
    float total = delay + duration + this->linger;
    // Clamped so that a timer long past its end reverses from its end, without first playing back
    // the spill.
    float elapsed = std::clamp(delay + time, 0.0f, total);
    // Skips the part that was not played yet. With delay 1, duration 4, linger 1 and the clock at
    // 3, 4 of 6 seconds have elapsed; the reversed timer starts at -1, advances by 2 and stands at
    // 1, a linear 0.25 that mirrors the old 0.75.
    reversed.Update(total - elapsed);
    return reversed;
}

}  // namespace Tolvik::Timers
