// Layout of user-interface rectangles and the matrices that place them on screen.
#include "platform/RectTransform.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Canvas.h"
#include "platform/GameObject.h"

namespace Engine {

namespace {

// Scale acts first, then rotation, then the move, so an object turns and grows about its pivot,
// the origin of its own space.
glm::mat4 Pose(const Transform& t, const glm::vec2& pivotInParent) {
    glm::mat4 m =
        glm::translate(glm::mat4(1.0f), glm::vec3(pivotInParent, 0.0f) + t.LocalPosition());
    m *= glm::mat4_cast(t.LocalRotation());
    return glm::scale(m, t.LocalScale());
}

// With a parent spanning x from -100 to 100, anchors 0 and 1, pivot 0.5 and anchoredPosition.x 30,
// the reference point is -100 + 200 * 0.5 = 0 and the pivot lands at 30.
glm::vec2 PivotIn(const RectTransform& rect, const UiRect& parent) {
    const glm::vec2 size = parent.Size();
    const glm::vec2 anchorMinPos = parent.Min() + rect.anchorMin * size;
    const glm::vec2 anchorMaxPos = parent.Min() + rect.anchorMax * size;
    return anchorMinPos + (anchorMaxPos - anchorMinPos) * rect.pivot + rect.anchoredPosition;
}

}  // namespace

void RectTransform::Stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {0.0f, 0.0f};
    sizeDelta = {0.0f, 0.0f};
}

void RectTransform::Pin(const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position) {
    anchorMin = anchor;
    anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

// In a parent 400 wide, anchors 0.25 and 0.75 span 200; a sizeDelta.x of -20 leaves 180, and a
// pivot of 0.5 puts the left edge at -90.
UiRect RectTransform::RectIn(const RectTransform& rect, const UiRect& parent) {
    const glm::vec2 span = (rect.anchorMax - rect.anchorMin) * parent.Size();
    const glm::vec2 size = span + rect.sizeDelta;
    return {-rect.pivot.x * size.x, -rect.pivot.y * size.y, size.x, size.y};
}

glm::mat4 RectTransform::LayoutMatrix(const RectTransform& rect, const UiRect& parentRect,
                                      const Transform& pose) {
    return Pose(pose, PivotIn(rect, parentRect));
}

UiRect RectTransform::RectOf(const GameObject& object) {
    // The canvas is asked first, so it wins over a RectTransform on the same object and ends the
    // climb through the parents. Its rectangle is centred on the origin.
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        const glm::vec2 size = canvas->Size();
        return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const GameObject* parent = object.Parent();
        return RectIn(*rect, parent != nullptr ? RectOf(*parent) : UiRect{});
    }
    return {};
}

glm::mat4 RectTransform::LocalMatrixOf(const GameObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>()) {
        return canvas->RootMatrix();
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const GameObject* parent = object.Parent();
        return LayoutMatrix(*rect, parent != nullptr ? RectOf(*parent) : UiRect{},
                            object.transform());
    }
    return Pose(object.transform(), {0.0f, 0.0f});
}

glm::mat4 RectTransform::LocalToWorldMatrixOf(const GameObject& object) {
    const glm::mat4 local = LocalMatrixOf(object);
    // A canvas ends the chain even when it has a parent, whose transform then has no effect on it.
    if (object.GetComponent<Canvas>() != nullptr || object.Parent() == nullptr) {
        return local;
    }
    return LocalToWorldMatrixOf(*object.Parent()) * local;
}

UiRect RectTransform::GetRect() const {
    return RectOf(*gameObject());
}

UiRect RectTransform::GetParentRect() const {
    const GameObject* parent = gameObject()->Parent();
    return parent != nullptr ? RectOf(*parent) : UiRect{};
}

glm::vec2 RectTransform::GetPivotInParent() const {
    return PivotIn(*this, GetParentRect());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // The Axis values double as vector indices, so they must stay 0 for x and 1 for y.
    const int i = static_cast<int>(axis);
    const float parentSize = GetParentRect().Size()[i];
    // This is RectIn solved for sizeDelta: to be 180 wide in a parent 400 wide with anchors 0.25
    // and 0.75, it becomes 180 - 200 = -20.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

glm::mat4 RectTransform::LocalMatrix() const {
    return LocalMatrixOf(*gameObject());
}

glm::mat4 RectTransform::LocalToWorldMatrix() const {
    return LocalToWorldMatrixOf(*gameObject());
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const glm::mat4 m = LocalToWorldMatrix();
    const UiRect r = GetRect();
    const auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {at(r.XMin(), r.YMin()), at(r.XMin(), r.YMax()), at(r.XMax(), r.YMax()),
            at(r.XMax(), r.YMin())};
}

bool RectTransform::WorldToLocalPoint(const glm::vec2& world, glm::vec2& local) const {
    return UiAffine::From(LocalToWorldMatrix()).Invert(world, local);
}

bool RectTransform::ContainsWorldPoint(const glm::vec2& world) const {
    glm::vec2 local;
    // The inversion has to come first: local holds no value until it succeeds.
    return WorldToLocalPoint(world, local) && GetRect().Contains(local);
}

bool UiAffine::Invert(const glm::vec2& world, glm::vec2& local) const {
    const float det = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // A determinant near zero means the axes are parallel or one has almost no length; local is
    // then left untouched.
    if (std::abs(det) < 1e-9f) {
        return false;
    }
    const glm::vec2 d = world - origin;
    // Cramer's rule: with axes (2, 0) and (0, 2) det is 4, and d = (6, 4) gives (12 / 4, 8 / 4) =
    // (3, 2).
    local = {(d.x * yAxis.y - d.y * yAxis.x) / det, (xAxis.x * d.y - xAxis.y * d.x) / det};
    return true;
}

}  // namespace Engine
