// The device components: a widget placed by the screen's aspect, a background at its shape.
#include "foundation/DeviceFitting.h"

#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/Transform.h"

namespace Tolvik::Device {

void AspectDependentY::Awake() {
    rectangle = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
    // Must come before Reposition, which uses the rectangle without a check of its own.
    RequireWired(rectangle.IsAlive(), "AspectDependentY", "a rectangle on its object");
    viewportTracker = ViewportTracker();
    Reposition();
}

void AspectDependentY::Update(float) {
    // Placing again only on a change leaves a y set by other code in place until the screen's
    // shape next differs.
    if (viewportTracker.HasChanged()) {
        Reposition();
    }
}

void AspectDependentY::Reposition() {
    const float aspect = ViewportTracker::GetAspectRatio();
    // The threshold itself counts as tall: 1080 by 1920 is exactly 0.5625 and takes tallerValue.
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
    // Width follows from height: aspect 0.5 with a backgroundHeight of 10 gives a scale of 5 by
    // 10.
    transform().SetLocalScale(
        {ViewportTracker::GetAspectRatio() * backgroundHeight, backgroundHeight, 1.0f});
}

}  // namespace Tolvik::Device
