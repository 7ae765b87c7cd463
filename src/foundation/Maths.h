#pragma once

namespace Tolvik::Calculations {

class Maths {
  public:
    // Where value lies from `from` towards `to`, as a fraction clamped to 0..1; 0 when the two
    // ends are equal. `from` may be the larger end.
    static float GetProgressWithinSpan(float value, float from, float to);
};

}  // namespace Tolvik::Calculations
