// Turns an object to the main camera's heading every frame.
#include "presentation/CameraHeadingFollower.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/Camera.h"
#include "platform/Transform.h"

namespace Game::Cameras {

void CameraHeadingFollower::Update(float /*dt*/) {
    Follow();
}

void CameraHeadingFollower::Follow() {
    float heading = 0.0f;
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        const glm::vec3 forward = camera->transform().Forward();
        // A camera looking straight up or down has no usable heading, so the object then faces
        // north.
        if (std::abs(forward.x) + std::abs(forward.z) > 1e-4f) {
            // The angle is measured from +z towards +x: a camera looking along +x gives 90
            // degrees, which turns the object's +z to +x.
            heading = std::atan2(forward.x, forward.z);
        }
    }
    transform().SetRotation(glm::angleAxis(heading, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace Game::Cameras
