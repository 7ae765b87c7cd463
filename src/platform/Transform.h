#pragma once

#include <memory>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/Ref.h"

namespace Engine {

class GameObject;

enum class Space { WORLD = 0, SELF = 1 };

// Position, rotation and scale of a scene object relative to its parent.
// The frame is left-handed: x east, z north (forward), y up. Euler angles are in
// degrees and compose as R = Ry * Rx * Rz on column vectors (z first, then x,
// then y); read back, each angle lies in [0, 360).
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }
    // The parent's transform, or nullptr for a root object.
    Transform* Parent() const;

    // Relative to the parent.
    const glm::vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& position) { localPosition = position; }
    const glm::quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& scale) { localScale = scale; }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // In the world.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale, exact without skew (rotated, non-uniformly scaled parents make it approximate).
    glm::vec3 LossyScale() const;
    void SetLossyScale(const glm::vec3& scale);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    // Unit axes of this object in the world.
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;

    // Rotates by Euler angles (degrees), about the world axes or this object's own.
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::SELF);
    void Rotate(const glm::vec3& axis, float degrees, Space relativeTo = Space::SELF);
    // Rotates about a world axis through a world point; moves the position too.
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    // Turns the object so that its forward axis points at the target.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void Translate(const glm::vec3& offset, Space relativeTo = Space::SELF);

    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;
    glm::vec3 TransformVector(const glm::vec3& localVector) const;
    glm::vec3 InverseTransformVector(const glm::vec3& worldVector) const;

    glm::mat4 LocalToWorldMatrix() const;
    // Position, rotation and scale relative to the parent.
    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    const std::shared_ptr<Detail::Life>& LifeBlock() const;

    // Euler angles (degrees, R = Ry * Rx * Rz) to a rotation and back into [0, 360).
    static glm::quat EulerToQuaternion(const glm::vec3& degrees);
    static glm::vec3 QuaternionToEuler(const glm::quat& rotation);

  private:
    GameObject* owner;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
};

}  // namespace Engine
