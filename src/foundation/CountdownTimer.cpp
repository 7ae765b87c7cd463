/*
 * Counts a duration down by the times passed to Update. The stored time may end slightly below
 * zero, so readers go through GetTimeLeft, which clamps it.
 */
#include "foundation/CountdownTimer.h"

#include <algorithm>

namespace Tolvik::Timers {

void CountdownTimer::Update(float time) {
    if (timeLeft > 0.0f) {
        timeLeft -= time;
    }
}

void CountdownTimer::EnsureTimeLeftAtLeast(float minimumTimeLeft) {
    // Leaves latestDuration alone, so Restart still returns to the started duration.
    timeLeft = std::max(timeLeft, minimumTimeLeft);
}

float CountdownTimer::GetFractionLeft() const {
    float left = GetTimeLeft();
    // Without this a zero duration would read 0/0.
    return left > 0.0f ? left / latestDuration : 0.0f;
}

}  // namespace Tolvik::Timers
