/*
 * Turns the stored curve and timing into ProgressTimers, forwards or backwards, each working from
 * a fresh copy of the curve.
 */
#include "foundation/ProgressCurveDefinition.h"

#include <algorithm>
#include <memory>

namespace Tolvik::Data::Curves::Definition {

using Timers::ProgressTimer;

ProgressTimer ProgressCurveDefinition::CreateTimer() const {
    return ProgressTimer::Custom(delay, duration, linger,
                                 std::make_shared<Core::EditorCurve>(curve));
}

ProgressTimer ProgressCurveDefinition::CreateReversedTimer() const {
    auto c = std::make_shared<Core::EditorCurve>(curve);
    return ProgressTimer::Custom(linger, duration, delay, c->Reverse());
}

ProgressTimer ProgressCurveDefinition::CreateReversedTimerWithTotalDuration(
    float reverseDuration) const {
    auto c = std::make_shared<Core::EditorCurve>(curve);
    // With a total of 3 and a reverseDuration of 5, 2 seconds go in front. A reverseDuration of 2
    // adds nothing, and the timer still takes its full 3.
    float extra = std::max(0.0f, reverseDuration - TotalDuration());
    return ProgressTimer::Custom(extra + linger, duration, delay, c->Reverse());
}

}  // namespace Tolvik::Data::Curves::Definition
