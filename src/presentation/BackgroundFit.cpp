// The background's pose from the camera's lens and the screen's shape.
#include "presentation/BackgroundFit.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/Camera.h"
#include "platform/GameObject.h"

namespace Game::Levels {

void BackgroundFit::Fit() {
    const Engine::Camera* camera = GetComponentInParent<Engine::Camera>();
    if (camera == nullptr) {
        return;
    }
    const float height =
        2.0f * distanceUnits * std::tan(glm::radians(camera->EffectiveFieldOfView()) * 0.5f);
    const float side = std::max(height, height * camera->Aspect()) * (1.0f + margin);
    Engine::Transform& pose = transform();
    pose.SetLocalPosition({0.0f, 0.0f, distanceUnits});
    // The quad faces up (+y) with its north (+z) away; turned back about x, it faces the camera
    // with its north edge at the top of the screen.
    pose.SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    pose.SetLocalScale({side, 1.0f, side});
}

}  // namespace Game::Levels
