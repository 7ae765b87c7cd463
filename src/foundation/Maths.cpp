/*
 * Treats rising and falling spans apart, so clamping works in both directions; equal ends return
 * early, which avoids a division by zero.
 */
#include "foundation/Maths.h"

namespace Tolvik::Calculations {

float Maths::GetProgressWithinSpan(float value, float from, float to) {
    if (from == to) {
        return 0.0f;
    }
    if (from < to) {
        if (value <= from) {
            return 0.0f;
        }
        if (value >= to) {
            return 1.0f;
        }
    } else {
        if (value >= from) {
            return 0.0f;
        }
        if (value <= to) {
            return 1.0f;
        }
    }
    // From 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return (value - from) / (to - from);
}

}  // namespace Tolvik::Calculations
