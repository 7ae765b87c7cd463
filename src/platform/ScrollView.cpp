// Dragging, coasting, springing back and wheel scrolling of a scroll view's content.
#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Engine {

namespace {

// The further past the edge, the less the content follows the finger.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // Approaches viewSize without reaching it and keeps the sign of overStretching: in a view of
    // 1000, 100 past the edge gives about 52 and 1000 gives about 355.
    return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target, as smooth as a phone's edge bounce.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    // From 0 towards 100 at rest, with smoothTime 0.1 and dt 0.02: omega is 20, x 0.4, exp about
    // 0.67 and temp -40, so the result is about 6.2 and the speed about 536.
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = dt > 0.0f ? (result - target) / dt : 0.0f;
    }
    return result;
}

}  // namespace

RectTransform* ScrollView::View() const {
    if (RectTransform* view = viewport.Get()) {
        return view;
    }
    return GetComponent<RectTransform>();
}

UiRect ScrollView::ViewBounds() const {
    const RectTransform* view = View();
    return view != nullptr ? view->GetRect() : UiRect{};
}

UiRect ScrollView::ContentBounds() const {
    const RectTransform* view = View();
    const RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) {
        return {};
    }
    // The content's corners in the visible area's space.
    const glm::mat4 toView = glm::inverse(view->LocalToWorldMatrix()) * moved->LocalToWorldMatrix();
    const UiRect r = moved->GetRect();
    // Starts inside out so that the first corner sets both ends; all four corners are needed
    // because a rotation between the two rectangles can make any of them the outermost.
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (const glm::vec2 corner :
         {r.Min(), r.Max(), glm::vec2(r.XMin(), r.YMax()), glm::vec2(r.XMax(), r.YMin())}) {
        const glm::vec2 p(toView * glm::vec4(corner, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    UiRect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view counts as view-sized, placed by its pivot.
    const UiRect v = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? bounds.width : bounds.height;
        const float viewSize = axis == 0 ? v.width : v.height;
        if (size < viewSize) {
            const float excess = viewSize - size;
            // Together the two terms take excess * pivot off the low edge: content 60 high in a
            // view of 100 with pivot 1 has its low edge lowered by 40 and keeps its top.
            const float shift = excess * (moved->pivot[axis] - 0.5f);
            if (axis == 0) {
                bounds.x -= excess * 0.5f + shift;
                bounds.width = viewSize;
            } else {
                bounds.y -= excess * 0.5f + shift;
                bounds.height = viewSize;
            }
        }
    }
    return bounds;
}

glm::vec2 ScrollView::CalculateOffset(const glm::vec2& delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::UNRESTRICTED) {
        return offset;
    }
    const UiRect view = ViewBounds();
    const UiRect bounds = ContentBounds();
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) {
            continue;
        }
        const float lo = bounds.Min()[axis] + delta[axis];
        const float hi = bounds.Max()[axis] + delta[axis];
        // ContentBounds is at least view-sized, so a gap can open at one end only. With the view
        // at 0..100 and the content at 0..300, a delta of 20 opens one at the low end and gives
        // -20.
        if (lo > view.Min()[axis]) {
            offset[axis] = view.Min()[axis] - lo;
        } else if (hi < view.Max()[axis]) {
            offset[axis] = view.Max()[axis] - hi;
        }
    }
    return offset;
}

// Measures in the view's space rather than the content's, so moving the content does not shift the
// cursor position a drag is measured by.
bool ScrollView::LocalCursor(const glm::vec2& screen, glm::vec2& local) const {
    const RectTransform* view = View();
    return view != nullptr && view->WorldToLocalPoint(screen, local);
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    if (!horizontal) {
        position.x = moved->anchoredPosition.x;
    }
    if (!vertical) {
        position.y = moved->anchoredPosition.y;
    }
    if (position != moved->anchoredPosition) {
        moved->anchoredPosition = position;
        onValueChanged.Invoke(position);
    }
}

void ScrollView::OnUiBeginDrag(const UiPointerEventData& data) {
    if (content.Get() == nullptr || !LocalCursor(data.position, pointerStart)) {
        return;
    }
    // dragging is set only once both starting points are known; until then OnUiDrag and
    // OnUiEndDrag do nothing.
    contentStart = content->anchoredPosition;
    dragging = true;
    onBeginDrag.Invoke(data);
}

void ScrollView::OnUiDrag(const UiPointerEventData& data) {
    glm::vec2 cursor;
    if (!dragging || content.Get() == nullptr || !LocalCursor(data.position, cursor)) {
        return;
    }
    // Measured from the start of the drag, not from the last event, so the rubber-band correction
    // does not build up.
    glm::vec2 position = contentStart + (cursor - pointerStart);
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::ELASTIC) {
        const UiRect view = ViewBounds();
        if (offset.x != 0.0f) {
            // offset has already brought the content back to the edge; subtracting the damped part
            // lets it out again. Being 100 past the edge in a view 1000 wide gives offset -100,
            // then about 52 of visible stretch.
            position.x -= RubberDelta(offset.x, view.width);
        }
        if (offset.y != 0.0f) {
            position.y -= RubberDelta(offset.y, view.height);
        }
    }
    SetContentPosition(position);
    onDrag.Invoke(data);
}

void ScrollView::OnUiEndDrag(const UiPointerEventData& data) {
    if (!dragging) {
        return;
    }
    dragging = false;
    onEndDrag.Invoke(data);
}

void ScrollView::OnUiScroll(const UiPointerEventData& data) {
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    // The wheel scrolls the free axis; turning it away from the player shows what is above.
    glm::vec2 delta(data.scrollDelta.x, -data.scrollDelta.y);
    if (vertical && !horizontal) {
        // Whichever wheel axis turned further drives the free one: with only vertical free,
        // scrollDelta (3, 1) gives delta.y 3, or 240 units at the default sensitivity.
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    glm::vec2 position = moved->anchoredPosition + delta * scrollSensitivity;
    // The wheel stops at the edges instead of stretching past them.
    if (movementType != MovementType::UNRESTRICTED) {
        position += CalculateOffset(position - moved->anchoredPosition);
    }
    // Left-over velocity would carry the content on from its new position in the next Update.
    StopMovement();
    SetContentPosition(position);
}

void ScrollView::Update(float dt) {
    RectTransform* moved = content.Get();
    if (moved == nullptr || dt <= 0.0f) {
        return;
    }
    const glm::vec2 offset = CalculateOffset({0.0f, 0.0f});
    if (!dragging && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = moved->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::ELASTIC && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                            elasticity, dt);
                velocity[axis] = std::abs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at the default rate,
                // half a second leaves 0.135^0.5, about 37% of the speed.
                velocity[axis] *= std::pow(decelerationRate, dt);
                // The decay only approaches zero, so a small speed is cut off to let the content
                // come to rest.
                if (std::abs(velocity[axis]) < 1.0f) {
                    velocity[axis] = 0.0f;
                }
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::CLAMPED) {
            position += CalculateOffset(position - moved->anchoredPosition);
        }
        SetContentPosition(position);
    }
    if (dragging && inertia && hasPrevious) {
        const glm::vec2 now = (moved->anchoredPosition - previousPosition) / dt;
        // A running average evens out jerky frames: at dt 0.02 the velocity moves 20% of the way
        // to the latest speed, and from dt 0.1 on it takes it whole. Coasting starts from this
        // value after release.
        velocity += (now - velocity) * std::min(dt * 10.0f, 1.0f);
    }
    // Recorded outside drags too, so a drag's first speed does not span the idle time before it.
    previousPosition = moved->anchoredPosition;
    hasPrevious = true;
}

}  // namespace Engine
