/*
 * Holds two int ends and places an int between them as a fraction clamped to 0..1, converting to
 * float before the division: 5 within 0 to 20 gives 0.25.
 */
#pragma once

#include "foundation/Maths.h"

namespace Tolvik::Data::Core {

// A range of ints, as editor data.
struct IntSpan {
    int from = 0;
    int to = 0;

    constexpr IntSpan() = default;
    constexpr IntSpan(int from, int to) : from(from), to(to) {}

    float GetProgress(int value) const {
        return Calculations::Maths::GetProgressWithinSpan(
            static_cast<float>(value), static_cast<float>(from), static_cast<float>(to));
    }

    constexpr bool operator==(const IntSpan&) const = default;
};

}  // namespace Tolvik::Data::Core
