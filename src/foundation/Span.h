#pragma once

namespace Tolvik::Data::Core {

// A range of floats, as editor data. `from` may be greater than `to`. Spans are values:
// nothing changes one in place.
struct Span {
    float from = 0.0f;
    float to = 0.0f;

    constexpr Span() = default;
    constexpr Span(float from, float to) : from(from), to(to) {}

    static constexpr Span Symmetric(float positiveValue) { return {-positiveValue, positiveValue}; }
    static constexpr Span Flat(float value) { return {value, value}; }

    constexpr float Delta() const { return to - from; }
    constexpr float Min() const { return from < to ? from : to; }
    constexpr float Max() const { return from < to ? to : from; }

    // Not clamped.
    constexpr float Interpolate(float progress) const { return from + (to - from) * progress; }
    // count values spread evenly from `from` to `to`, both included; `from` when count <= 1.
    float InterpolateDiscrete(int index, int count) const;
    float GetProgress(float value) const;
    // Uniform between Min() and Max() from the shared random source; `from` for a flat span.
    float Randomize() const;

    constexpr Span Multiply(float factor) const { return {from * factor, to * factor}; }
    constexpr Span Multiply(Span other) const { return {from * other.from, to * other.to}; }

    constexpr bool operator==(const Span&) const = default;
};

}  // namespace Tolvik::Data::Core
