/*
 * Ages the recorded points, drops those that have reached `time`, and then, while emitting, adds
 * the object's position once it is minVertexDistance from the newest point.
 */
#include "platform/TrailRenderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/GameObject.h"

namespace Engine {

void TrailRenderer::Update(float dt) {
    for (Point& point : points) {
        point.age += dt;
    }
    points.erase(std::remove_if(points.begin(), points.end(),
                                [this](const Point& point) { return point.age >= time; }),
                 points.end());
    // Comes after the ageing, so a trail that stops emitting still fades out.
    if (!emitting) {
        return;
    }
    const glm::vec3 position = transform().Position();
    if (points.empty() || glm::distance(points.back().position, position) >= minVertexDistance) {
        points.push_back({position, 0.0f});
    }
}

}  // namespace Engine
