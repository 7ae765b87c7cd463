#pragma once

#include "foundation/EditorCurve.h"
#include "foundation/ProgressTimer.h"

namespace Tolvik::Data::Curves::Definition {

// Editor data: a curve over progress 0..1 with the delay, duration and linger of its timer.
struct ProgressCurveDefinition {
    Core::EditorCurve curve;
    float delay = 0.0f;
    float duration = 1.0f;
    float linger = 0.0f;

    float TotalDuration() const { return delay + duration + linger; }

    Timers::ProgressTimer CreateTimer() const;
    // Delay and linger swap places and the curve runs backwards.
    Timers::ProgressTimer CreateReversedTimer() const;
    // As CreateReversedTimer, with any time beyond this definition's total put in front as
    // more delay, so the timer ends exactly after reverseDuration when that is not shorter.
    Timers::ProgressTimer CreateReversedTimerWithTotalDuration(float reverseDuration) const;

    bool operator==(const ProgressCurveDefinition&) const = default;
};

}  // namespace Tolvik::Data::Curves::Definition
