// A walk over a canvas in drawing order that hands each active object its matrix to the
// screen, its rectangle and the clip that applies to it.
#pragma once

#include <algorithm>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/UiRect.h"

namespace Engine {

// A screen box in pixels; inactive means no clipping.
struct UiClip {
    bool active = false;
    glm::vec4 box{0.0f};  // x0, y0, x1, y1

    bool Contains(const glm::vec2& p) const {
        return !active || (p.x >= box.x && p.x <= box.z && p.y >= box.y && p.y <= box.w);
    }
    bool IsEmpty() const { return active && (box.z <= box.x || box.w <= box.y); }
    UiClip Intersect(const glm::vec4& other) const {
        if (!active) {
            return {true, other};
        }
        return {true,
                {std::max(box.x, other.x), std::max(box.y, other.y), std::min(box.z, other.z),
                 std::min(box.w, other.w)}};
    }
};

struct UiNode {
    const GameObject* object = nullptr;
    glm::mat4 matrix{1.0f};  // the object's space to screen pixels
    UiRect rect;             // the object's rectangle in its own space
    UiClip clip;             // what clips the object's own drawing
};

namespace Detail {

template <class Visit>
void WalkUi(const GameObject& object, const glm::mat4& parentMatrix, const UiRect& parentRect,
            const UiClip& clip, Visit& visit) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    UiNode node;
    node.object = &object;
    node.clip = clip;
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        node.matrix =
            parentMatrix * RectTransform::LayoutMatrix(*rect, parentRect, object.transform());
        node.rect = RectTransform::RectIn(*rect, parentRect);
    } else {
        node.matrix = parentMatrix * RectTransform::LocalMatrixOf(object);
    }
    visit(node);
    UiClip childClip = clip;
    if (object.GetComponent<RectMask>() != nullptr) {
        const UiAffine a = UiAffine::From(node.matrix);
        const glm::vec2 c[4] = {
            a.Apply(node.rect.Min()), a.Apply({node.rect.XMin(), node.rect.YMax()}),
            a.Apply(node.rect.Max()), a.Apply({node.rect.XMax(), node.rect.YMin()})};
        glm::vec4 box{c[0], c[0]};
        for (const glm::vec2& p : c) {
            box = {std::min(box.x, p.x), std::min(box.y, p.y), std::max(box.z, p.x),
                   std::max(box.w, p.y)};
        }
        childClip = clip.Intersect(box);
    }
    if (childClip.IsEmpty()) {
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        WalkUi(*object.GetChild(i), node.matrix, node.rect, childClip, visit);
    }
}

}  // namespace Detail

// Visits the canvas's object and everything active below it, parents before children,
// children in order: the order they are drawn in, so later ones lie on top.
template <class Visit>
void WalkCanvas(const Canvas& canvas, Visit&& visit) {
    const GameObject& root = *canvas.gameObject();
    if (!root.ActiveInHierarchy()) {
        return;
    }
    UiNode node;
    node.object = &root;
    node.matrix = canvas.RootMatrix();
    node.rect = RectTransform::RectOf(root);
    visit(node);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        Detail::WalkUi(*root.GetChild(i), node.matrix, node.rect, UiClip{}, visit);
    }
}

}  // namespace Engine
