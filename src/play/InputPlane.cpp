/*
 * Passes pointer events that hit its own object on to the InputManager as world positions. The
 * last such position is kept for a release elsewhere.
 */
#include "play/InputPlane.h"

#include "play/InputManager.h"

namespace Game::Slots {

void InputPlane::Awake() {
    RequireWired(inputManager.IsAlive(), "InputPlane", "the InputManager");
}

void InputPlane::OnPointerDown(const Engine::PointerEventData& data) {
    if (!data.HitObject(gameObject())) {
        return;
    }
    previousPosition = data.hit.point;
    inputManager->PointerDown(data.hit.point);
}

void InputPlane::OnDrag(const Engine::PointerEventData& data) {
    if (!data.HitObject(gameObject())) {
        return;
    }
    previousPosition = data.hit.point;
    inputManager->AttemptMoveIfThresholdExceeded(data.hit.point,
                                                 inputManager->moveDistanceThreshold);
}

void InputPlane::OnPointerUp(const Engine::PointerEventData& data) {
    // Passed on even when off the surface; otherwise the swipe would stay open after the pointer
    // is up.
    inputManager->PointerUp(data.HitObject(gameObject()) ? data.hit.point : previousPosition);
}

}  // namespace Game::Slots
