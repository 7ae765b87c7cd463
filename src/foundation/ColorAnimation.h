// Drives the colour of a widget from its colour at creation towards an end colour.
#pragma once

#include "foundation/LoopableAnimation.h"
#include "platform/Color.h"
#include "platform/Ref.h"

namespace Engine {
class Graphic;
}

namespace Tolvik::Animation {

class ColorAnimation : public LoopableAnimation {
  public:
    // The widget on the same object when not set.
    Engine::Ref<Engine::Graphic> widget;
    Engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};

    const Engine::Color& GetStartColor() const { return startColor; }

  protected:
    void SetStartValues() override;
    // Per channel and unclamped, so a curve past 1 overshoots the end colour.
    void DoSpecificUpdate(float progress) override;

  private:
    Engine::Graphic* Widget() const;
    Engine::Color startColor{1.0f};
};

}  // namespace Tolvik::Animation
