/*
 * Drives an object's local scale: each step reads the current scale, replaces the flagged
 * components with the interpolated value and writes the vector back.
 */
#include "foundation/ScaleAnimation.h"

#include "platform/Transform.h"

namespace Tolvik::Animation {

glm::vec3 VectorTransformAnimation::CalculateVectorForProgress(float progress) const {
    // Read afresh so that unflagged components keep what other code gave them; relative ones add
    // to startValues, not to this, so nothing accumulates.
    glm::vec3 v = ReadCurrentValues();
    const float value = zeroValue + (oneValue - zeroValue) * progress;
    if (applyToX) {
        v.x = value + (relativeValues ? startValues.x : 0.0f);
    }
    if (applyToY) {
        v.y = value + (relativeValues ? startValues.y : 0.0f);
    }
    if (applyToZ) {
        v.z = value + (relativeValues ? startValues.z : 0.0f);
    }
    return v;
}

glm::vec3 ScaleAnimation::ReadCurrentValues() const {
    return transform().LocalScale();
}

void ScaleAnimation::DoSpecificUpdate(const glm::vec3& value) {
    transform().SetLocalScale(value);
}

}  // namespace Tolvik::Animation
