#pragma once

#include "foundation/EditorCurve.h"
#include "foundation/LoopTimer.h"

namespace Tolvik::Data::Curves::Definition {

// Editor data: a curve over one pass with the loop count and timing of its LoopTimer.
struct LoopableCurveDefinition {
    Core::EditorCurve curve;
    int loops = 0;
    float delay = 0.0f;
    float loopDelay = 0.0f;
    float duration = 1.0f;
    float loopLinger = 0.0f;
    float linger = 0.0f;

    Timers::LoopTimer CreateTimer() const;

    bool operator==(const LoopableCurveDefinition&) const = default;
};

}  // namespace Tolvik::Data::Curves::Definition
