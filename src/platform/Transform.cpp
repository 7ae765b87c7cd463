/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the parents. Nothing is cached, so a change to a parent shows in its children at
 * the next call, and each world query costs a walk. The world setters go the other way: they take
 * the parent's world value out and store the local remainder. Matrices and quaternions apply to
 * column vectors, so the parent stands on the left. Euler angles are in degrees.
 */
#include "platform/Transform.h"

#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/mat3x3.hpp>

#include "platform/GameObject.h"

namespace Engine {

namespace {

const glm::vec3 AXIS_X(1.0f, 0.0f, 0.0f);
const glm::vec3 AXIS_Y(0.0f, 1.0f, 0.0f);
const glm::vec3 AXIS_Z(0.0f, 0.0f, 1.0f);

// Brings an angle into 0 up to but not including 360. fmod keeps the sign, so -90 stays -90 and
// becomes 270 here.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Adding 360 to a tiny negative such as -0.000001 rounds to exactly 360 in a float; this turns
    // it into 0.
    if (wrapped >= 360.0f) {
        wrapped -= 360.0f;
    }
    return wrapped;
}

// Looks at the rotation and scale part only, since translation never prevents an inverse. A
// uniform scale of 0.001 has determinant 1e-9 and still passes; a zero on one axis fails.
bool Invertible(const glm::mat4& matrix) {
    return std::abs(glm::determinant(glm::mat3(matrix))) > 1e-12f;
}

}  // namespace

// The product is y * x * z, so a vector is turned about z first, then x, then y. QuaternionToEuler
// extracts in the same order, and the two must change together.
glm::quat Transform::EulerToQuaternion(const glm::vec3& degrees) {
    // Most parts are placed without a turn or about one axis: the turns about the other axes
    // are the identity, and leaving them out gives the very same quaternion.
    glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
    if (degrees.y != 0.0f) {
        turn = glm::angleAxis(glm::radians(degrees.y), AXIS_Y);
    }
    if (degrees.x != 0.0f) {
        turn = turn * glm::angleAxis(glm::radians(degrees.x), AXIS_X);
    }
    if (degrees.z != 0.0f) {
        turn = turn * glm::angleAxis(glm::radians(degrees.z), AXIS_Z);
    }
    return turn;
}

// Normalizes first because the matrix conversion assumes a unit quaternion. The angles describe
// the same turn but need not be the numbers once set: a y of -90 comes back as 270.
glm::vec3 Transform::QuaternionToEuler(const glm::quat& rotation) {
    float y = 0.0f;
    float x = 0.0f;
    float z = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), y, x, z);
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)),
            WrapDegrees(glm::degrees(z))};
}

// The hierarchy is kept by the game objects, so the parent is found through the owner; a root
// gives null.
Transform* Transform::Parent() const {
    GameObject* parent = owner->Parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

const std::shared_ptr<Detail::Life>& Transform::LifeBlock() const {
    return owner->LifeBlock();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation = rotation;
}

glm::vec3 Transform::LocalEulerAngles() const {
    return QuaternionToEuler(localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = EulerToQuaternion(degrees);
}

glm::mat4 Transform::LocalMatrix() const {
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position
    // as the last column.
    const glm::mat3 rotation = glm::mat3_cast(localRotation);
    return {glm::vec4(rotation[0] * localScale.x, 0.0f), glm::vec4(rotation[1] * localScale.y, 0.0f),
            glm::vec4(rotation[2] * localScale.z, 0.0f), glm::vec4(localPosition, 1.0f)};
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    // Multiplied from the root down, as the parent's world matrix times the local one.
    constexpr int KEPT = 32;
    const Transform* chain[KEPT];
    int depth = 0;
    for (const Transform* at = this; at != nullptr; at = at->Parent()) {
        // The fixed array avoids an allocation. A chain of more than 32 recurses on the parent
        // until the rest fits: with 33 levels, the parent's 32 fill the array once.
        if (depth == KEPT) {
            return Parent()->LocalToWorldMatrix() * LocalMatrix();
        }
        chain[depth++] = at;
    }
    // The chain runs from this object to the root, so it is read backwards: for root R, parent P
    // and this C the result is R * P * C.
    glm::mat4 matrix = chain[--depth]->LocalMatrix();
    while (depth > 0) {
        matrix = matrix * chain[--depth]->LocalMatrix();
    }
    return matrix;
}

// Needs a non-zero scale on every axis up the chain, since a singular matrix has no inverse.
glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& position) {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        localPosition = position;
        return;
    }
    glm::mat4 parentMatrix = parent->LocalToWorldMatrix();
    if (Invertible(parentMatrix)) {
        // Solves parent matrix * local = position. Under a parent at x = 10 with scale 2, a world
        // x of 14 is stored as 2.
        localPosition = glm::vec3(glm::inverse(parentMatrix) * glm::vec4(position, 1.0f));
    } else {
        // A parent scaled to zero has no inverse; place the object by offset only.
        localPosition = position - glm::vec3(parentMatrix[3]);
    }
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

// World rotation is parent * local, so the parent's inverse goes on the left; on the right it
// would turn about the wrong axes.
void Transform::SetRotation(const glm::quat& rotation) {
    const Transform* parent = Parent();
    localRotation = parent != nullptr ? glm::inverse(parent->Rotation()) * rotation : rotation;
}

glm::vec3 Transform::EulerAngles() const {
    return QuaternionToEuler(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuaternion(degrees));
}

// Takes the world rotation out of the world matrix and reads the diagonal. A turned child of an
// unevenly scaled parent is also skewed, and that part, off the diagonal, is left out.
glm::vec3 Transform::LossyScale() const {
    glm::mat3 rotationScale =
        glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorldMatrix());
    return {rotationScale[0][0], rotationScale[1][1], rotationScale[2][2]};
}

void Transform::SetLossyScale(const glm::vec3& scale) {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        localScale = scale;
        return;
    }
    glm::vec3 parentScale = parent->LossyScale();
    for (int axis = 0; axis < 3; ++axis) {
        // Divides by the parent's scale: 6 wanted under a parent of 2 stores 3. Under a zero axis
        // no local value could reach the target, so the value is stored as given.
        localScale[axis] =
            parentScale[axis] != 0.0f ? scale[axis] / parentScale[axis] : scale[axis];
    }
}

void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    // Both setters read only the parent's state, so neither disturbs the other's result.
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::Forward() const {
    return Rotation() * AXIS_Z;
}

glm::vec3 Transform::Right() const {
    return Rotation() * AXIS_X;
}

glm::vec3 Transform::Up() const {
    return Rotation() * AXIS_Y;
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    glm::quat turn = EulerToQuaternion(eulerDegrees);
    if (relativeTo == Space::SELF) {
        // A turn multiplied on the right is about the object's own axes; on the left, as below, it
        // is about the world's.
        localRotation = localRotation * turn;
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space relativeTo) {
    // The axis may have any length except zero, which cannot be normalized.
    glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (relativeTo == Space::SELF) {
        localRotation = localRotation * turn;
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point and adds it back: around the origin, 90 degrees about y
    // takes (1, 0, 0) to (0, 0, -1). The rotation below makes the object turn along with its
    // orbit.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 direction = target - Position();
    // A target at the object's own position gives no direction, so the rotation stays as it was.
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    direction = glm::normalize(direction);
    glm::vec3 up = worldUp;
    if (glm::length(glm::cross(direction, up)) < 1e-6f) {
        // Looking straight along the up axis: any perpendicular up will do.
        up = std::abs(direction.z) < 0.9f ? AXIS_Z : AXIS_X;
    }
    // The left-handed form points +z at the target, which is the axis Forward() returns.
    SetRotation(glm::quatLookAtLH(direction, up));
}

void Transform::Translate(const glm::vec3& offset, Space relativeTo) {
    if (relativeTo == Space::SELF) {
        // TransformDirection turns without scaling, so the offset is a world distance: (0, 0, 2)
        // moves 2 along Forward() even at scale 3.
        SetPosition(Position() + TransformDirection(offset));
    } else {
        SetPosition(Position() + offset);
    }
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return Rotation() * localDirection;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(Rotation()) * worldDirection;
}

// Applies rotation and scale but not translation, unlike TransformPoint, which applies all three,
// and TransformDirection, which only turns.
glm::vec3 Transform::TransformVector(const glm::vec3& localVector) const {
    return glm::mat3(LocalToWorldMatrix()) * localVector;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& worldVector) const {
    return glm::inverse(glm::mat3(LocalToWorldMatrix())) * worldVector;
}

}  // namespace Engine
