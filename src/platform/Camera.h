#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Collider.h"
#include "platform/Color.h"
#include "platform/Component.h"

namespace Engine {

// A perspective camera looking along its object's forward (+z) axis; the aspect
// comes from the screen.
class Camera : public Component {
  public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    // On a screen narrower than this (width over height), the vertical field of view widens
    // so that the horizontal one stays what it is at this aspect; 0 never widens it.
    float narrowestAspect = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};

    // Screen width over height.
    float Aspect() const;
    // The vertical field of view in degrees on the screen's current shape.
    float EffectiveFieldOfView() const;
    // A ray from the near plane through a screen point (pixels, origin bottom left).
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    // Pixels (origin bottom left) and, in z, the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    // The inverse: a screen point with z the distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;

    // World to camera space in the left-handed frame (camera looks along +z),
    // ignoring the camera's scale.
    glm::mat4 ViewMatrix() const;
    // Camera space to clip space (left-handed, depth -1..1).
    glm::mat4 ProjectionMatrix() const;

    // The active scene's main camera, or nullptr.
    static Camera* Main();
};

}  // namespace Engine
