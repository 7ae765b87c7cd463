#pragma once

#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Ref.h"

namespace Game::Slots {

class InputManager;

// The invisible surface over the board that takes the pointer's press, drag and release and
// hands their world positions to the swipe input.
class InputPlane : public Engine::Component,
                   public Engine::IPointerDownHandler,
                   public Engine::IDragHandler,
                   public Engine::IPointerUpHandler {
  public:
    Engine::Ref<InputManager> inputManager;
    // The last position at which the pointer was over the surface.
    glm::vec3 previousPosition{0.0f};

    void Awake() override;
    void OnPointerDown(const Engine::PointerEventData& data) override;
    void OnDrag(const Engine::PointerEventData& data) override;
    // A release off the surface ends the swipe where the pointer was last seen on it.
    void OnPointerUp(const Engine::PointerEventData& data) override;
};

}  // namespace Game::Slots
