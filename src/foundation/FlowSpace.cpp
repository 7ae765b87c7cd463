// Positions of flow particles in the scene and on the canvas.
#include "foundation/FlowSpace.h"

#include <cmath>

#include <glm/mat4x4.hpp>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Tolvik::Particles {

glm::vec3 FlowPosition(const Engine::GameObject& object, const Engine::GameObject& flowObject) {
    const bool flowOnCanvas = Engine::Canvas::Of(flowObject) != nullptr;
    const bool objectOnCanvas = Engine::Canvas::Of(object) != nullptr;
    if (objectOnCanvas) {
        const glm::mat4 world = Engine::RectTransform::LocalToWorldMatrixOf(object);
        return {world[3].x, world[3].y, 0.0f};
    }
    const glm::vec3 world = object.transform().Position();
    if (flowOnCanvas) {
        if (const Engine::Camera* camera = Engine::Camera::Main()) {
            const glm::vec3 screen = camera->WorldToScreenPoint(world);
            return {screen.x, screen.y, 0.0f};
        }
    }
    return world;
}

void PlaceAtFlowPosition(Engine::GameObject& object, const glm::vec3& position) {
    const Engine::GameObject* parent = object.Parent();
    if (parent == nullptr || Engine::Canvas::Of(object) == nullptr) {
        object.transform().SetPosition(position);
        return;
    }
    // The screen point in the parent's space, then the pose on top of the object's layout.
    const glm::mat4 parentWorld = Engine::RectTransform::LocalToWorldMatrixOf(*parent);
    if (std::abs(glm::determinant(glm::mat3(parentWorld))) < 1e-12f) {
        return;  // a parent scaled to nothing shows nothing; there is no inside to place into
    }
    glm::vec3 local = glm::vec3(glm::inverse(parentWorld) * glm::vec4(position, 1.0f));
    if (const auto* rect = object.GetComponent<Engine::RectTransform>()) {
        local -= glm::vec3(rect->GetPivotInParent(), 0.0f);
    }
    object.transform().SetLocalPosition({local.x, local.y, 0.0f});
}

}  // namespace Tolvik::Particles
