/*
 * Evaluates keyframed curves by cubic Hermite interpolation. The constructor sorts the keys and
 * freezes them in a shared vector, and the factories build their two keys through it. Evaluate
 * relies on that order for its binary search, so no other path may set unsorted keys.
 */
#include "foundation/EditorCurve.h"

#include <algorithm>
#include <cmath>

namespace Tolvik::Data::Curves::Core {

EditorCurve::EditorCurve(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    this->keys = std::make_shared<const std::vector<Keyframe>>(std::move(keys));
}

EditorCurve EditorCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal tangents matching the slope make the cubic a straight line: (0, 0) to (2, 1) gives
    // 0.5. Equal times would divide by zero, so they take slope 0.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return EditorCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

EditorCurve EditorCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

EditorCurve EditorCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                   float valueEnd) {
    return EditorCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

std::shared_ptr<const Curve> EditorCurve::Reverse() const {
    // The lock is empty unless a shared_ptr owns this curve.
    std::shared_ptr<const Curve> self = weak_from_this().lock();
    if (!self) {
        self = std::make_shared<EditorCurve>(*this);
    }
    return std::make_shared<ReversedCurve>(std::move(self));
}

const std::vector<Keyframe>& EditorCurve::GetKeys() const {
    // Static, so the returned reference stays valid for a curve that holds no vector.
    static const std::vector<Keyframe> none;
    return keys ? *keys : none;
}

float EditorCurve::Evaluate(float time) const {
    if (!HasKeys()) {
        return 0.0f;
    }
    const std::vector<Keyframe>& k = *keys;
    if (!(time > k.front().time)) {
        // Also catches a NaN time, which has no segment.
        return std::isnan(time) ? time : k.front().value;
    }
    if (time >= k.back().time) {
        return k.back().value;
    }
    // First key strictly after time; keys at equal times leave no zero-width segment here.
    auto next = std::upper_bound(k.begin(), k.end(), time,
                                 [](float t, const Keyframe& key) { return t < key.time; });
    // The two checks above guarantee a key on each side. At a time shared by several inner keys, a
    // is the last of them, so the curve steps to its value.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float dt = b.time - a.time;
    float s = (time - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the segment. EaseInOut(0, 0, 1,
    // 1) at 0.25 gives h01 = 0.15625.
    return h00 * a.value + h10 * a.outTangent * dt + h01 * b.value + h11 * b.inTangent * dt;
}

}  // namespace Tolvik::Data::Curves::Core
