#pragma once

#include <glm/vec3.hpp>

#include "foundation/LoopableAnimation.h"

namespace Tolvik::Animation {

// Drives some components of a 3D property between two values.
class TransformAnimation : public LoopableAnimation {
  public:
    bool applyToX = true;
    bool applyToY = true;
    bool applyToZ = true;
    // Values are added to the start values instead of replacing them.
    bool relativeValues = false;
    float zeroValue = 0.0f;
    float oneValue = 1.0f;

  protected:
    void SetStartValues() override { startValues = ReadCurrentValues(); }
    void DoSpecificUpdate(float progress) override {
        DoSpecificUpdate(CalculateVectorForProgress(progress));
    }
    virtual glm::vec3 ReadCurrentValues() const = 0;
    virtual glm::vec3 CalculateVectorForProgress(float progress) const = 0;
    virtual void DoSpecificUpdate(const glm::vec3& value) = 0;

    glm::vec3 startValues{0.0f};
};

// The applied components take the interpolated value (plus the start value when relative);
// the others keep their current value.
class VectorTransformAnimation : public TransformAnimation {
  protected:
    glm::vec3 CalculateVectorForProgress(float progress) const override;
};

// Drives the object's local scale.
class ScaleAnimation : public VectorTransformAnimation {
  protected:
    glm::vec3 ReadCurrentValues() const override;
    void DoSpecificUpdate(const glm::vec3& value) override;
    using VectorTransformAnimation::DoSpecificUpdate;
};

}  // namespace Tolvik::Animation
