/*
 * Evaluates a span at evenly spaced steps, at the progress of a given value and at random.
 */
#include "foundation/Span.h"

#include "foundation/Maths.h"
#include "platform/Services.h"

namespace Tolvik::Data::Core {

float Span::InterpolateDiscrete(int index, int count) const {
    if (count <= 1) {
        return from;
    }
    // Five values from 2 to 10: index 1 gives progress 1 / 4, hence 4. A count of 1 would divide
    // by zero here.
    return Interpolate(static_cast<float>(index) / static_cast<float>(count - 1));
}

float Span::GetProgress(float value) const {
    return Calculations::Maths::GetProgressWithinSpan(value, from, to);
}

float Span::Randomize() const {
    // A flat span returns before the random source is touched, so it uses up no draw.
    if (from == to) {
        return from;
    }
    float low = Min();
    float high = Max();
    float value = low + (high - low) * Engine::Services::Current().random->Value();
    // Rounding can step just past the top end.
    return value > high ? high : value;
}

}  // namespace Tolvik::Data::Core
