// The rectangle of a user-interface object: where it sits in its parent's rectangle and how
// big it is, from anchors, a pivot, an anchored position and a size delta.
#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/UiRect.h"

namespace Engine {

// The anchors are fractions of the parent's rectangle; equal anchors pin a point of it,
// different ones stretch with it. The rectangle's pivot sits at the anchor reference point
// plus anchoredPosition; its size is the anchors' span plus sizeDelta.
//
// The object's Transform is a pose on top of that layout: its local position is added to the
// pivot's place, and its rotation and scale turn and scale about the pivot. An object at rest
// has local position (0, 0, 0), scale one and no rotation; menu transitions and widget
// animations move that pose and the layout stays as it is.
//
// Under a Canvas, "world" coordinates are screen pixels with the origin at the bottom left.
class RectTransform : public Component {
  public:
    enum class Axis { HORIZONTAL = 0, VERTICAL = 1 };

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Fills the parent: anchors (0, 0) to (1, 1), no offsets.
    void Stretch();
    // Pins a point of the parent (anchors equal), at a size.
    void Pin(const glm::vec2& anchor, const glm::vec2& size, const glm::vec2& position = {0, 0});

    // This rectangle relative to its own pivot, in its own units.
    UiRect GetRect() const;
    // The rectangle of the parent this one is laid out in; empty at the root.
    UiRect GetParentRect() const;
    // Where the pivot sits in the parent's space (relative to the parent's pivot), before the
    // Transform's pose is added.
    glm::vec2 GetPivotInParent() const;
    // Sets the size along an axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // This object's space into its parent's: layout, then pose.
    glm::mat4 LocalMatrix() const;
    // This object's space into the world (screen pixels under a canvas).
    glm::mat4 LocalToWorldMatrix() const;
    // The corners of the rectangle in the world: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // A world point in this rectangle's own space; false when the rectangle is scaled to
    // nothing and so has no inside.
    bool WorldToLocalPoint(const glm::vec2& world, glm::vec2& local) const;
    // The world point falls inside the rectangle.
    bool ContainsWorldPoint(const glm::vec2& world) const;

    // The local matrix of any object under a canvas: the layout and pose of a RectTransform,
    // the plain Transform of an object without one, the canvas's own scaling at the root.
    static glm::mat4 LocalMatrixOf(const GameObject& object);
    static glm::mat4 LocalToWorldMatrixOf(const GameObject& object);
    // The rectangle an object gives its children: its RectTransform's, the canvas's at the
    // root, or an empty one at its pivot.
    static UiRect RectOf(const GameObject& object);
    // The layout matrix of a rectangle with these fields in a parent rectangle, then the pose.
    static glm::mat4 LayoutMatrix(const RectTransform& rect, const UiRect& parentRect,
                                  const Transform& pose);
    static UiRect RectIn(const RectTransform& rect, const UiRect& parentRect);
};

// A 2D view of a UI matrix: where local x and y go on screen. Rotations about x or y squash
// the picture as seen from straight ahead.
struct UiAffine {
    glm::vec2 origin{0.0f};
    glm::vec2 xAxis{1.0f, 0.0f};
    glm::vec2 yAxis{0.0f, 1.0f};

    static UiAffine From(const glm::mat4& m) {
        return {glm::vec2(m[3]), glm::vec2(m[0]), glm::vec2(m[1])};
    }
    glm::vec2 Apply(const glm::vec2& p) const { return origin + xAxis * p.x + yAxis * p.y; }
    // False when the matrix squashes the plane to a line or a point.
    bool Invert(const glm::vec2& world, glm::vec2& local) const;
};

}  // namespace Engine
