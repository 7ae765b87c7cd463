// The screen's size as the device components see it.
#include "foundation/DeviceFitting.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace Tolvik::Device {

ViewportTracker::ViewportTracker()
    : width(Engine::Screen::Width()), height(Engine::Screen::Height()) {}

bool ViewportTracker::HasChanged() {
    if (Engine::Screen::Width() == width && Engine::Screen::Height() == height) {
        return false;
    }
    width = Engine::Screen::Width();
    height = Engine::Screen::Height();
    return true;
}

float ViewportTracker::GetAspectRatio() {
    const int h = Engine::Screen::Height();
    return h > 0 ? static_cast<float>(Engine::Screen::Width()) / static_cast<float>(h) : 1.0f;
}

void AspectDependentY::Awake() {
    rectangle = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    RequireWired(rectangle.IsAlive(), "AspectDependentY", "a rectangle on its object");
    viewportTracker = ViewportTracker();
    Reposition();
}

void AspectDependentY::Update(float) {
    if (viewportTracker.HasChanged()) {
        Reposition();
    }
}

void AspectDependentY::Reposition() {
    const float aspect = ViewportTracker::GetAspectRatio();
    rectangle->anchoredPosition.y = aspect <= aspectThreshold ? tallerValue : widerValue;
}

void BackgroundScaler::Awake() {
    viewportTracker = ViewportTracker();
    ScaleBackground();
}

void BackgroundScaler::Update(float) {
    if (viewportTracker.HasChanged()) {
        ScaleBackground();
    }
}

void BackgroundScaler::ScaleBackground() {
    transform().SetLocalScale(
        {ViewportTracker::GetAspectRatio() * backgroundHeight, backgroundHeight, 1.0f});
}

}  // namespace Tolvik::Device
