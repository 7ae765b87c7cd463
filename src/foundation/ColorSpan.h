#pragma once

#include "foundation/Color.h"

namespace Tolvik::Data::Core {

// A range between two colours that remembers the last colour it produced.
class ColorSpan {
  public:
    ColorSpan() = default;
    ColorSpan(const Color& first, const Color& second)
        : first(first), second(second), current(first) {}

    // Each channel from first towards second, not clamped; stored as the current colour.
    Color Interpolate(float progress) {
        current = first + (second - first) * progress;
        return current;
    }
    const Color& GetCurrent() const { return current; }

    const Color& GetFirst() const { return first; }
    const Color& GetSecond() const { return second; }

  private:
    Color first{0.0f};
    Color second{0.0f};
    Color current{0.0f};
};

}  // namespace Tolvik::Data::Core
