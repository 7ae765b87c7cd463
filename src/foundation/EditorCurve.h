#pragma once

#include <memory>
#include <vector>

#include "foundation/Curve.h"

namespace Tolvik::Data::Curves::Core {

// One key of an editor curve: the value at a time and the slopes on either side of it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    bool operator==(const Keyframe&) const = default;
};

// A keyframed curve as authored in the editor: cubic Hermite segments between keys sorted by
// time. Before the first key it holds the first value, after the last key the last value; a
// curve with one key is constant and one without keys evaluates to 0 and "has no keys".
// Copies are cheap: the keys are immutable and shared.
class EditorCurve final : public Curve {
  public:
    EditorCurve() = default;
    // Keys may come in any order; they are sorted by time (keys at equal times keep their order).
    explicit EditorCurve(std::vector<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static EditorCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at value between the two times.
    static EditorCurve Constant(float timeStart, float timeEnd, float value);
    // From (timeStart, valueStart) to (timeEnd, valueEnd), easing in and out (flat tangents).
    static EditorCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float GetValue(float progress) const override { return Evaluate(progress); }
    // Works on a curve held by value too: it then wraps a shared copy.
    std::shared_ptr<const Curve> Reverse() const override;

    float Evaluate(float time) const;
    bool HasKeys() const { return keys && !keys->empty(); }
    const std::vector<Keyframe>& GetKeys() const;

    bool operator==(const EditorCurve& other) const { return GetKeys() == other.GetKeys(); }

  private:
    std::shared_ptr<const std::vector<Keyframe>> keys;
};

}  // namespace Tolvik::Data::Curves::Core
