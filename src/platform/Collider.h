#pragma once

#include <limits>

#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Input.h"

namespace Engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Something pointer rays can hit. Disabled colliders and inactive objects are not hit.
class Collider : public Component {
  public:
    // The nearest hit within maxDistance along the ray, if any.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
};

// A box in the object's local space (it turns and scales with the object).
class BoxCollider : public Collider {
  public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

// The infinite horizontal plane through the object's world position (the board's
// input plane); hit from above and below.
class PlaneCollider : public Collider {
  public:
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace Engine
