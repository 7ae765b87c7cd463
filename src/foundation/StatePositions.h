#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tolvik::Data::Core {

// Where a widget stands when shown and when put away, in the plane of the canvas.
struct StatePositions {
    glm::vec2 active{0.0f};
    glm::vec2 inactive{0.0f};

    StatePositions() = default;
    StatePositions(const glm::vec3& active, const glm::vec3& inactive)
        : active(active.x, active.y), inactive(inactive.x, inactive.y) {}
};

}  // namespace Tolvik::Data::Core
