#include "play/InputPlane.h"

#include "play/InputManager.h"

namespace Game::Slots {

void InputPlane::OnPointerDown(const Engine::PointerEventData& data) {
    if (!data.HitObject(gameObject())) {
        return;
    }
    previousPosition = data.hit.point;
    if (auto* input = inputManager.Get()) {
        input->PointerDown(data.hit.point);
    }
}

void InputPlane::OnDrag(const Engine::PointerEventData& data) {
    if (!data.HitObject(gameObject())) {
        return;
    }
    previousPosition = data.hit.point;
    if (auto* input = inputManager.Get()) {
        input->AttemptMoveIfThresholdExceeded(data.hit.point, input->moveDistanceThreshold);
    }
}

void InputPlane::OnPointerUp(const Engine::PointerEventData& data) {
    auto* input = inputManager.Get();
    if (input == nullptr) {
        return;
    }
    input->PointerUp(data.HitObject(gameObject()) ? data.hit.point : previousPosition);
}

}  // namespace Game::Slots
