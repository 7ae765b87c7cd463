// A scroll view: content dragged inside a visible area, with elastic or clamped edges,
// inertia that slows down, and the mouse wheel.
#pragma once

#include <glm/vec2.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/UiEvent.h"
#include "platform/UiPointer.h"
#include "platform/UiRect.h"

namespace Engine {

class RectTransform;

class ScrollView : public Component, public UiPointerHandler {
  public:
    enum class MovementType { UNRESTRICTED = 0, ELASTIC = 1, CLAMPED = 2 };

    // The rectangle that moves; its anchored position is the scroll position.
    Ref<RectTransform> content;
    // The visible area; the scroll view's own rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::ELASTIC;
    // Seconds the content takes to spring back over an edge.
    float elasticity = 0.1f;
    bool inertia = true;
    // The fraction of speed left after one second of coasting.
    float decelerationRate = 0.135f;
    // Canvas units per wheel notch.
    float scrollSensitivity = 80.0f;

    UiEvent<const UiPointerEventData&> onBeginDrag;
    UiEvent<const UiPointerEventData&> onDrag;
    UiEvent<const UiPointerEventData&> onEndDrag;
    // The content's new anchored position, whenever it moves.
    UiEvent<glm::vec2> onValueChanged;

    // Canvas units per second.
    glm::vec2 velocity{0.0f};
    bool IsDragging() const { return dragging; }
    // Stops coasting and springing at once.
    void StopMovement() { velocity = {0.0f, 0.0f}; }

    void Update(float dt) override;

    bool TakesDrag() const override { return true; }
    bool TakesScroll() const override { return true; }
    void OnUiBeginDrag(const UiPointerEventData& data) override;
    void OnUiDrag(const UiPointerEventData& data) override;
    void OnUiEndDrag(const UiPointerEventData& data) override;
    void OnUiScroll(const UiPointerEventData& data) override;

    // How far the content would have to move to sit within the visible area after moving
    // by delta (zero on a free axis or when it already does).
    glm::vec2 CalculateOffset(const glm::vec2& delta) const;
    // The visible area and the content's bounds, both in the visible area's space.
    UiRect ViewBounds() const;
    UiRect ContentBounds() const;

  private:
    RectTransform* View() const;
    bool LocalCursor(const glm::vec2& screen, glm::vec2& local) const;
    void SetContentPosition(glm::vec2 position);

    bool dragging = false;
    glm::vec2 pointerStart{0.0f};
    glm::vec2 contentStart{0.0f};
    glm::vec2 previousPosition{0.0f};
    bool hasPrevious = false;
};

}  // namespace Engine
