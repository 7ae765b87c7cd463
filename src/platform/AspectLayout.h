// Two layouts of one rectangle, one for a wide canvas and one for a tall one, so a screen can
// rearrange itself between a landscape window and a phone held upright.
#pragma once

#include <glm/vec2.hpp>

#include "platform/Component.h"

namespace Engine {

// Applies one of its layouts to the RectTransform on its object when it wakes and whenever
// the canvas crosses the aspect (width over height) at which landscape begins.
class AspectLayout : public Component {
  public:
    struct Layout {
        glm::vec2 anchorMin{0.0f, 0.0f};
        glm::vec2 anchorMax{1.0f, 1.0f};
        glm::vec2 pivot{0.5f, 0.5f};
        glm::vec2 anchoredPosition{0.0f, 0.0f};
        glm::vec2 sizeDelta{0.0f, 0.0f};
    };

    Layout portrait;
    Layout landscape;
    float landscapeFromAspect = 1.0f;

    void Awake() override { Apply(); }
    void Update(float dt) override {
        (void)dt;
        Apply();
    }
    // Lays the rectangle out for the canvas as it is now.
    void Apply();
    bool IsLandscape() const;
};

}  // namespace Engine
