// Following the screen's size and shape: a widget's height by the aspect, and a background
// kept at the screen's aspect.
#pragma once

#include "foundation/ViewportTracker.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Tolvik::Device {

// A widget whose y position relative to its anchor is one value on tall screens (at or below
// the threshold's width over height) and another on wide ones.
class AspectDependentY : public Engine::Component {
  public:
    float aspectThreshold = 0.5625f;
    float tallerValue = 0.0f;
    float widerValue = 0.0f;

    void Awake() override;
    void Update(float dt) override;
    void Reposition();

  private:
    Engine::Ref<Engine::RectTransform> rectangle;
    ViewportTracker viewportTracker;
};

// Scales a background quad to the screen's aspect at a fixed height.
class BackgroundScaler : public Engine::Component {
  public:
    float backgroundHeight = 1.0f;

    void Awake() override;
    void Update(float dt) override;
    void ScaleBackground();

  private:
    ViewportTracker viewportTracker;
};

}  // namespace Tolvik::Device
