#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/Color.h"
#include "platform/Component.h"

namespace Engine {

// A trail kept as data: while emitting it records its object's world position as
// the object moves; points fade out after `time` seconds.
class TrailRenderer : public Component {
  public:
    struct Point {
        glm::vec3 position{0.0f};
        float age = 0.0f;
    };

    bool emitting = true;
    float time = 0.5f;                // seconds a point lives
    float minVertexDistance = 0.05f;  // how far the object moves before a new point
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color color{1.0f};

    void Clear() { points.clear(); }
    const std::vector<Point>& Points() const { return points; }

    void Update(float dt) override;

  private:
    std::vector<Point> points;
};

}  // namespace Engine
