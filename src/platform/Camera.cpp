/*
 * Converts between screen pixels, camera space and world space for a perspective camera, and
 * builds the matrices for drawing. The conversions and the projection share one aspect and one
 * effective field of view, so a picked point matches what is drawn there. Both come from the
 * screen size at the time of the call, so results should not be kept across a resize.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Screen.h"

namespace Engine {

namespace {

// The camera-space direction (z = 1) through a screen point.
glm::vec3 CameraDirection(const Camera& camera, const glm::vec2& screenPoint) {
    // At least 1, so a screen without a size does not divide by zero.
    const float width = static_cast<float>(std::max(Screen::Width(), 1));
    const float height = static_cast<float>(std::max(Screen::Height(), 1));
    const float tanHalf = std::tan(glm::radians(camera.EffectiveFieldOfView()) * 0.5f);
    // Maps 0..width to -1..1: on a width of 1080, x = 270 gives -0.5.
    const float ndcX = screenPoint.x / width * 2.0f - 1.0f;
    const float ndcY = screenPoint.y / height * 2.0f - 1.0f;
    return {ndcX * tanHalf * camera.Aspect(), ndcY * tanHalf, 1.0f};
}

}  // namespace

float Camera::Aspect() const {
    const int height = Screen::Height();
    return height > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(height) : 1.0f;
}

float Camera::EffectiveFieldOfView() const {
    const float aspect = Aspect();
    if (narrowestAspect <= 0.0f || aspect >= narrowestAspect) {
        return fieldOfView;
    }
    // The horizontal extent is the vertical tangent times the aspect, so the tangent grows as the
    // aspect shrinks. With 60 degrees, a narrowest aspect of 0.5625 and a screen of 0.45, 0.577
    // becomes 0.722, about 71.6 degrees.
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f) * narrowestAspect / aspect;
    return glm::degrees(2.0f * std::atan(tanHalf));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    const glm::vec3 local = CameraDirection(*this, screenPoint);
    const glm::quat rotation = transform().Rotation();
    Ray ray;
    // The local direction has z = 1, so scaling it by the near distance lands on the near plane.
    // Distances along the ray count from there, not from the camera.
    ray.origin = transform().Position() + rotation * (local * nearClipPlane);
    ray.direction = glm::normalize(rotation * local);
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec3 local =
        glm::inverse(transform().Rotation()) * (worldPoint - transform().Position());
    const float tanHalf = std::tan(glm::radians(EffectiveFieldOfView()) * 0.5f);
    // Keeps a point level with the camera from dividing by zero. The z returned is the real one:
    // zero or negative means the point is not in front, and its x and y are then not a usable
    // position.
    const float depth = local.z != 0.0f ? local.z : 1e-6f;
    const float ndcX = local.x / (depth * tanHalf * Aspect());
    const float ndcY = local.y / (depth * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::Width()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::Height()), local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    // z is depth along the camera's forward axis, not the length of the line to the point.
    const glm::vec3 local = CameraDirection(*this, glm::vec2(screenPoint)) * screenPoint.z;
    return transform().Position() + transform().Rotation() * local;
}

glm::mat4 Camera::ViewMatrix() const {
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().Position()) *
                           glm::mat4_cast(transform().Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(EffectiveFieldOfView()), Aspect(), nearClipPlane,
                                 farClipPlane);
}

Camera* Camera::Main() {
    Scene* scene = Scene::Active();
    return scene != nullptr ? scene->MainCamera() : nullptr;
}

}  // namespace Engine
