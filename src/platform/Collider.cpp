/*
 * Tests rays against boxes and level planes. The box is tested in its own local space, the plane
 * directly in world space by its height. A hit is filled in only when the ray meets the shape
 * within maxDistance, and is left untouched otherwise. Distances are the ray's parameter, which is
 * world length when the direction has length 1.
 */
#include "platform/Collider.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/mat3x3.hpp>

#include "platform/GameObject.h"

namespace Engine {

// Cuts the ray with the three pairs of box faces and keeps the stretch that lies between all of
// them; an empty stretch is a miss.
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const glm::mat4 toWorld = transform().LocalToWorldMatrix();
    if (std::abs(glm::determinant(glm::mat3(toWorld))) < 1e-12f) {
        return false;  // scaled to nothing
    }
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // In local space the ray keeps its parameter: local(t) is the image of world(t).
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
    // Not normalised on purpose: a new length would change the parameter, and `enter` could not be
    // compared with maxDistance or used on the world ray.
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 low = center - size * 0.5f;
    const glm::vec3 high = center + size * 0.5f;

    float enter = -INFINITY;
    float exit = INFINITY;
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces is either outside them for its whole length or not
        // limited by them; dividing would fail.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / direction[axis];
        float t1 = (high[axis] - origin[axis]) / direction[axis];
        // A ray moving up the axis enters through the low face, whose normal points to -1; swapped
        // times mean it moves down and enters through the high face.
        float sign = -1.0f;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        // The face entered last is the one hit: entering x at 2 and y at 5, the ray is inside both
        // only from 5 on, so y gives the normal.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
        if (enter > exit) {
            return false;
        }
    }
    // A ray that starts inside the box does not hit it.
    if (enterAxis < 0 || enter < 0.0f || enter > maxDistance) {
        return false;
    }
    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = enterSign;
    hit.gameObject = gameObject();
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    // The inverse transpose keeps the normal at right angles to the face under uneven scaling.
    hit.normal = glm::normalize(glm::inverseTranspose(glm::mat3(toWorld)) * localNormal);
    return true;
}

bool PlaneCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (std::abs(ray.direction.y) < 1e-12f) {
        return false;
    }
    // Only the height counts: the plane is endless and level, whatever the object's rotation or
    // scale.
    const float height = transform().Position().y;
    const float distance = (height - ray.origin.y) / ray.direction.y;
    if (distance < 0.0f || distance > maxDistance) {
        return false;
    }
    hit.gameObject = gameObject();
    hit.collider = const_cast<PlaneCollider*>(this);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    // Puts the point exactly on the plane, without the rounding of GetPoint.
    hit.point.y = height;
    // The normal faces the side the ray comes from, so the plane can be hit from above and below.
    hit.normal = glm::vec3(0.0f, ray.direction.y < 0.0f ? 1.0f : -1.0f, 0.0f);
    return true;
}

}  // namespace Engine
