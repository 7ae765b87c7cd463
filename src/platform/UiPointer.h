// What user-interface widgets receive from the pointer: presses, clicks, drags, the wheel.
#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// Positions are screen pixels, origin at the bottom left.
struct UiPointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    // Since the previous event of this pointer.
    glm::vec2 delta{0.0f};
    // Wheel notches, for scrolls.
    glm::vec2 scrollDelta{0.0f};
};

// Implemented by widget components. The router looks for the nearest one above the object
// under the pointer that takes presses (a button), drags (a scroll view) or the wheel.
class UiPointerHandler {
  public:
    virtual ~UiPointerHandler() = default;

    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }
    virtual bool TakesScroll() const { return false; }

    // For press takers: the pointer came over it or left it, went down, came up (wherever it
    // is then), and clicked (came up over it, without a drag having taken the gesture).
    virtual void OnUiPointerEnter(const UiPointerEventData& data) { (void)data; }
    virtual void OnUiPointerExit(const UiPointerEventData& data) { (void)data; }
    virtual void OnUiPointerDown(const UiPointerEventData& data) { (void)data; }
    virtual void OnUiPointerUp(const UiPointerEventData& data) { (void)data; }
    virtual void OnUiPointerClick(const UiPointerEventData& data) { (void)data; }
    // For drag takers: once the pointer has moved past the drag threshold.
    virtual void OnUiBeginDrag(const UiPointerEventData& data) { (void)data; }
    virtual void OnUiDrag(const UiPointerEventData& data) { (void)data; }
    virtual void OnUiEndDrag(const UiPointerEventData& data) { (void)data; }
    virtual void OnUiScroll(const UiPointerEventData& data) { (void)data; }
};

}  // namespace Engine
