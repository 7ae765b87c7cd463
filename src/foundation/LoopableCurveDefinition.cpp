/*
 * Builds a new LoopTimer per call over its own copy of the curve, so later edits to the definition
 * leave it unchanged.
 */
#include "foundation/LoopableCurveDefinition.h"

#include <memory>

namespace Tolvik::Data::Curves::Definition {

Timers::LoopTimer LoopableCurveDefinition::CreateTimer() const {
    return Timers::LoopTimer(loops, delay, loopDelay, duration, loopLinger, linger,
                             std::make_shared<Core::EditorCurve>(curve));
}

}  // namespace Tolvik::Data::Curves::Definition
