// Pointer routing inside a canvas: which widget is under the pointer, which one a press
// belongs to, when a press turns into a drag, and which widget is selected.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/Input.h"
#include "platform/Ref.h"
#include "platform/UiPointer.h"

namespace Engine {

class Canvas;
class Component;
class GameObject;
class Graphic;

class UiPointerRouter {
  public:
    explicit UiPointerRouter(Canvas& canvas) : canvas(&canvas) {}

    // Handles one event. For a press, answers whether the user interface takes it: it does
    // when a raycast target lies under the pointer, even one that does nothing with it, so
    // the scene below never sees it.
    bool Route(const PointerEvent& event);

    // The topmost active raycast target at a screen point, clipping included; nullptr if none.
    Graphic* RaycastTopmost(const glm::vec2& screen) const;

    // Movement in pixels before a press becomes a drag.
    float DragThresholdPixels() const;

    // The selected widget (keyboard focus); nullptr for none.
    GameObject* Selected() const { return selected.Get(); }
    void SetSelected(GameObject* object) { selected = Ref<GameObject>(object); }

  private:
    struct Pointer {
        int id = 0;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        Ref<GameObject> hover;  // the press taker under the pointer
        Ref<GameObject> press;
        Ref<GameObject> drag;
    };

    Pointer& PointerFor(int id);
    void Forget(int id);
    void UpdateHover(Pointer& pointer, const UiPointerEventData& data, GameObject* under);
    GameObject* PressTakerAt(const glm::vec2& screen) const;

    Canvas* canvas;
    std::vector<Pointer> pointers;
    Ref<GameObject> selected;
};

// The nearest object from `object` upwards whose active, enabled component takes presses
// (or drags, or the wheel); nullptr if none.
GameObject* FindPressTaker(GameObject* object);
GameObject* FindDragTaker(GameObject* object);
GameObject* FindScrollTaker(GameObject* object);

}  // namespace Engine
