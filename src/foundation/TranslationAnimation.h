// Drives a position: a widget's anchored position, or a scene object's local position.
#pragma once

#include "foundation/ScaleAnimation.h"
#include "platform/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Tolvik::Animation {

class TranslationAnimation : public VectorTransformAnimation {
  public:
    // Taken from the object (and kept) when not set; without one, the local position moves.
    Engine::Ref<Engine::RectTransform> optionalRectangle;

  protected:
    glm::vec3 ReadCurrentValues() const override;
    void DoSpecificUpdate(const glm::vec3& value) override;
    using VectorTransformAnimation::DoSpecificUpdate;

  private:
    Engine::RectTransform* Rectangle() const;
};

// Drives the local rotation as Euler angles; the components it does not drive keep the
// angles they had at creation.
class RotationAnimation : public TransformAnimation {
  protected:
    glm::vec3 ReadCurrentValues() const override;
    glm::vec3 CalculateVectorForProgress(float progress) const override;
    void DoSpecificUpdate(const glm::vec3& value) override;
    using TransformAnimation::DoSpecificUpdate;
};

}  // namespace Tolvik::Animation
